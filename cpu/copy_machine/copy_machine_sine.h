// The single-precision sine of Copy Machine's kernels, fast and yet bit for bit the value the
// C run time's sinf gives. That sinf goes through the x87 `fsin` (some 40 ns a call), which
// for the millions of ramp pixels of a frame was most of the transition's time.
//
// That sinf is (float)sin((double)x), the double taken from `fsin` in extended precision. Here,
// for |x| <= 8 (every argument the kernels form lies within -pi - 1 .. 2pi + 1), the sine is
// taken in double precision to within 2^-44 of its value: x less the nearest multiple k of pi
// (pi in two parts, the first short enough that x - k * first is exact), then the odd Taylor
// series up to y^17 on |y| <= pi/2, the sign flipped for odd k. Rounded to float, that is what
// the run time gives, as both lie far closer to the exact sine than to a float rounding
// boundary, except where the double lies within 2^18 units of its last place (about 2^-34 of
// the value) of the midpoint between two floats: there, and for |x| > 8 or not-a-number, the
// run time's own sinf is called. That happens for about one float in ten thousand. (Where this
// was checked no float up to 8 needed it; the band leaves room for an `fsin` less exact near
// multiples of pi, as some reduce with a 66-bit pi.)
//
// Four lanes at a time with SSE2; with AVX2 or AVX-512 eight or sixteen, in the same steps,
// so the results are the same. The path is chosen each time sineFloats runs, from what the
// processor offers (cpufx::processorFeatures), never when the library loads. No fused multiply-add anywhere: each step
// rounds once, as written.
#pragma once

namespace copy_machine {

// sinf(x), bit for bit.
float sineFloat(float x);

// out[i] = sineFloat(x[i]) for i < count, on the widest path the processor has.
void sineFloats(const float* x, float* out, int count);

// Each path on its own, for the tests that hold every path to the run time's sinf. A path
// runs only where widestSine() is at least as wide.
enum class SineWidth { sse2, avx2, avx512 };
SineWidth widestSine();
void sineFloatsSse2(const float* x, float* out, int count);
void sineFloatsAvx2(const float* x, float* out, int count);
void sineFloatsAvx512(const float* x, float* out, int count);

// Whether sineFloat(x) is the double-precision value rounded to float (true) or the run
// time's own call (false: |x| > 8, not a number, or next to a midpoint).
bool sineFloatWithoutLibrary(float x);

}  // namespace copy_machine
