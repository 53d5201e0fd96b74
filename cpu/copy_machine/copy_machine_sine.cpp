// The sine of Copy Machine's kernels: see copy_machine_sine.h for why it equals sinf.
#include "copy_machine_sine.h"

#include "processor_features.h"

#include <cmath>
#include <cstdint>
#include <immintrin.h>

namespace copy_machine {

namespace {

constexpr double invPi = 0x1.45f306dc9c883p-2;
// pi = piHigh + piLow to about 2^-86. piHigh has 33 significant bits, so for |k| <= 3 and a
// float |x| <= 8 both k * piHigh and x - k * piHigh are exact.
constexpr double piHigh = 0x1.921fb544p+1;
constexpr double piLow = 0x1.0b4611a626331p-33;
// Added and taken away again, rounds x / pi to an integer k held in the low bits.
constexpr double roundToInteger = 0x1.8p52;
// sin(y) = y q(y^2), q(z) = 1 + c3 z + c5 z^2 + ... + c17 z^8 with c(2n + 1) = (-1)^n / (2n + 1)!;
// on |y| <= pi/2 the terms left out come to less than 2^-44 of the sine, far inside the
// midpoint band below.
constexpr double c3 = -0x1.5555555555555p-3, c5 = 0x1.1111111111111p-7, c7 = -0x1.a01a01a01a01ap-13,
                 c9 = 0x1.71de3a556c734p-19, c11 = -0x1.ae64567f544e4p-26, c13 = 0x1.6124613a86d09p-33,
                 c15 = -0x1.ae7f3e733b81fp-41, c17 = 0x1.952c77030ad4ap-49;
// A double whose low 29 bits (those that rounding to float drops) lie within this many units
// of the midpoint pattern 0x10000000 is too close to a rounding boundary to be sure of.
constexpr int64_t midpoint = 1 << 28, midpointBand = 1 << 18, droppedBits = (1 << 29) - 1;
constexpr float largestArgument = 8.0f;

// Two, four and eight doubles in a register; the compiler's vector arithmetic does each
// operation lane by lane, rounding once, as written.
typedef double Doubles2 __attribute__((vector_size(16)));
typedef double Doubles4 __attribute__((vector_size(32)));
typedef double Doubles8 __attribute__((vector_size(64)));
typedef uint64_t Bits2 __attribute__((vector_size(16)));
typedef uint64_t Bits4 __attribute__((vector_size(32)));
typedef uint64_t Bits8 __attribute__((vector_size(64)));

// sin(x) for widened floats |x| <= 8, written once for every width (and taken by reference,
// so that no function built without AVX passes a wide register). q is summed in pairs of
// terms, pairs of pairs and so on rather than term after term, so that fewer steps wait for
// the one before.
template <class Doubles, class Bits>
__attribute__((always_inline)) inline void sineDouble(const Doubles& x, Doubles& sine) {
    const Doubles t = x * invPi + roundToInteger;
    const Doubles k = t - roundToInteger;
    const Doubles y = (x - k * piHigh) - k * piLow;
    const Doubles z = y * y, z2 = z * z, z4 = z2 * z2, z8 = z4 * z4;
    const Doubles q0 = (1.0 + c3 * z) + (c5 + c7 * z) * z2;
    const Doubles q1 = (c9 + c11 * z) + (c13 + c15 * z) * z2;
    const Doubles q = (q0 + q1 * z4) + c17 * z8;
    // sin(y + k pi) = (-1)^k sin(y); the lowest bit of t is that of k.
    sine = Doubles(Bits(y * q) ^ (Bits(t) << 63));
}

// The lanes set in `library`, from the run time's sinf.
void askLibrary(const float* x, float* out, unsigned library) {
    for (int i = 0; library; ++i, library >>= 1)
        if (library & 1) out[i] = std::sin(x[i]);
}

// SSE2: four floats as two pairs of doubles. Bits 0 and 1 of nearMidpoint: the lanes of d
// next to a float rounding midpoint (the dropped bits fit the low half of each lane, which
// is compared as a 32-bit number; the high halves, zero, never pass).
inline unsigned nearMidpoint(__m128d d) {
    const __m128i dropped = _mm_and_si128(_mm_castpd_si128(d), _mm_set1_epi64x(droppedBits));
    const __m128i close = _mm_and_si128(_mm_cmpgt_epi32(dropped, _mm_set1_epi32(midpoint - midpointBand - 1)),
                                        _mm_cmplt_epi32(dropped, _mm_set1_epi32(midpoint + midpointBand + 1)));
    const unsigned lanes = unsigned(_mm_movemask_ps(_mm_castsi128_ps(close)));
    return (lanes & 1) | (lanes >> 1 & 2);
}

// Four sines; `library` gets the lanes that must be asked of the run time instead (|x| > 8
// or not a number, or next to a midpoint).
inline __m128 sineFour(__m128 x, unsigned& library) {
    Doubles2 lowSine, highSine;
    sineDouble<Doubles2, Bits2>(Doubles2(_mm_cvtps_pd(x)), lowSine);
    sineDouble<Doubles2, Bits2>(Doubles2(_mm_cvtps_pd(_mm_movehl_ps(x, x))), highSine);
    const __m128d low = __m128d(lowSine), high = __m128d(highSine);
    const __m128 magnitude = _mm_and_ps(x, _mm_castsi128_ps(_mm_set1_epi32(0x7FFFFFFF)));
    const unsigned outside = ~unsigned(_mm_movemask_ps(_mm_cmple_ps(magnitude, _mm_set1_ps(largestArgument)))) & 15;
    library = outside | nearMidpoint(low) | nearMidpoint(high) << 2;
    return _mm_movelh_ps(_mm_cvtpd_ps(low), _mm_cvtpd_ps(high));
}

// Four lanes at x[0..3] into out[0..3]; x and out may be the same.
__attribute__((always_inline)) inline void sineFourAt(const float* x, float* out) {
    const __m128 in = _mm_loadu_ps(x);
    unsigned library;
    _mm_storeu_ps(out, sineFour(in, library));
    if (library) {
        float kept[4];
        _mm_storeu_ps(kept, in);
        askLibrary(kept, out, library);
    }
}

// AVX2: eight floats as two quadruples of doubles.
__attribute__((target("avx2"), always_inline)) inline unsigned nearMidpoint(__m256d d) {
    const __m256i dropped = _mm256_and_si256(_mm256_castpd_si256(d), _mm256_set1_epi64x(droppedBits));
    const __m256i close = _mm256_and_si256(_mm256_cmpgt_epi64(dropped, _mm256_set1_epi64x(midpoint - midpointBand - 1)),
                                           _mm256_cmpgt_epi64(_mm256_set1_epi64x(midpoint + midpointBand + 1), dropped));
    return unsigned(_mm256_movemask_pd(_mm256_castsi256_pd(close)));
}

__attribute__((target("avx2"), always_inline)) inline void sineEightAt(const float* x, float* out) {
    const __m256 in = _mm256_loadu_ps(x);
    Doubles4 lowSine, highSine;
    sineDouble<Doubles4, Bits4>(Doubles4(_mm256_cvtps_pd(_mm256_castps256_ps128(in))), lowSine);
    sineDouble<Doubles4, Bits4>(Doubles4(_mm256_cvtps_pd(_mm256_extractf128_ps(in, 1))), highSine);
    const __m256d low = __m256d(lowSine), high = __m256d(highSine);
    const __m256 magnitude = _mm256_and_ps(in, _mm256_castsi256_ps(_mm256_set1_epi32(0x7FFFFFFF)));
    const unsigned outside =
        ~unsigned(_mm256_movemask_ps(_mm256_cmp_ps(magnitude, _mm256_set1_ps(largestArgument), _CMP_LE_OQ))) & 255;
    const unsigned library = outside | nearMidpoint(low) | nearMidpoint(high) << 4;
    _mm256_storeu_ps(out, _mm256_insertf128_ps(_mm256_castps128_ps256(_mm256_cvtpd_ps(low)), _mm256_cvtpd_ps(high), 1));
    if (library) {
        float kept[8];
        _mm256_storeu_ps(kept, in);
        askLibrary(kept, out, library);
    }
}

// AVX-512: sixteen floats as two octuples of doubles.
__attribute__((target("avx512f"), always_inline)) inline unsigned nearMidpoint(__m512d d) {
    const __m512i dropped = _mm512_and_si512(_mm512_castpd_si512(d), _mm512_set1_epi64(droppedBits));
    return _mm512_cmpgt_epi64_mask(dropped, _mm512_set1_epi64(midpoint - midpointBand - 1)) &
           _mm512_cmpgt_epi64_mask(_mm512_set1_epi64(midpoint + midpointBand + 1), dropped);
}

__attribute__((target("avx512f"), always_inline)) inline void sineSixteenAt(const float* x, float* out) {
    const __m512 in = _mm512_loadu_ps(x);
    const __m256 upper = _mm256_castpd_ps(_mm512_extractf64x4_pd(_mm512_castps_pd(in), 1));
    Doubles8 lowSine, highSine;
    sineDouble<Doubles8, Bits8>(Doubles8(_mm512_cvtps_pd(_mm512_castps512_ps256(in))), lowSine);
    sineDouble<Doubles8, Bits8>(Doubles8(_mm512_cvtps_pd(upper)), highSine);
    const __m512d low = __m512d(lowSine), high = __m512d(highSine);
    const __m512 magnitude = _mm512_castsi512_ps(_mm512_and_si512(_mm512_castps_si512(in), _mm512_set1_epi32(0x7FFFFFFF)));
    const unsigned outside = ~unsigned(_mm512_cmp_ps_mask(magnitude, _mm512_set1_ps(largestArgument), _CMP_LE_OQ)) & 0xFFFF;
    const unsigned library = outside | nearMidpoint(low) | nearMidpoint(high) << 8;
    _mm256_storeu_ps(out, _mm512_cvtpd_ps(low));
    _mm256_storeu_ps(out + 8, _mm512_cvtpd_ps(high));
    if (library) {
        float kept[16];
        _mm512_storeu_ps(kept, in);
        askLibrary(kept, out, library);
    }
}

// Fewer arguments than a register holds go through a copy padded with zeros.
template <int lanes>
__attribute__((always_inline)) inline void padded(const float* x, int count, float* in) {
    for (int i = 0; i < lanes; ++i) in[i] = i < count ? x[i] : 0.0f;
}

template <int lanes>
__attribute__((always_inline)) inline void copyOut(const float* result, int count, float* out) {
    for (int i = 0; i < lanes; ++i)
        if (i < count) out[i] = result[i];
}

void sineRestSse2(const float* x, float* out, int count) {
    float in[4], result[4];
    padded<4>(x, count, in);
    sineFourAt(in, result);
    copyOut<4>(result, count, out);
}

__attribute__((target("avx2"))) void sineRestAvx2(const float* x, float* out, int count) {
    float in[8], result[8];
    padded<8>(x, count, in);
    sineEightAt(in, result);
    copyOut<8>(result, count, out);
}

__attribute__((target("avx512f"))) void sineRestAvx512(const float* x, float* out, int count) {
    float in[16], result[16];
    padded<16>(x, count, in);
    sineSixteenAt(in, result);
    copyOut<16>(result, count, out);
}

}  // namespace

float sineFloat(float x) {
    unsigned library;
    const float result = _mm_cvtss_f32(sineFour(_mm_set_ss(x), library));
    return library & 1 ? std::sin(x) : result;
}

bool sineFloatWithoutLibrary(float x) {
    unsigned library;
    sineFour(_mm_set_ss(x), library);
    return !(library & 1);
}

void sineFloatsSse2(const float* x, float* out, int count) {
    int i = 0;
    for (; i + 4 <= count; i += 4) sineFourAt(x + i, out + i);
    if (i < count) sineRestSse2(x + i, out + i, count - i);
}

__attribute__((target("avx2"))) void sineFloatsAvx2(const float* x, float* out, int count) {
    int i = 0;
    for (; i + 8 <= count; i += 8) sineEightAt(x + i, out + i);
    if (i < count) sineRestAvx2(x + i, out + i, count - i);
}

__attribute__((target("avx512f"))) void sineFloatsAvx512(const float* x, float* out, int count) {
    int i = 0;
    for (; i + 16 <= count; i += 16) sineSixteenAt(x + i, out + i);
    if (i < count) sineRestAvx512(x + i, out + i, count - i);
}

SineWidth widestSine() {
    const cpufx::ProcessorFeatures wide = cpufx::processorFeatures();
    return wide.avx512f             ? SineWidth::avx512
           : wide.avx && wide.avx2 ? SineWidth::avx2
                                   : SineWidth::sse2;
}

void sineFloats(const float* x, float* out, int count) {
    switch (widestSine()) {
    case SineWidth::avx512: return sineFloatsAvx512(x, out, count);
    case SineWidth::avx2: return sineFloatsAvx2(x, out, count);
    case SineWidth::sse2: return sineFloatsSse2(x, out, count);
    }
}

}  // namespace copy_machine
