// The sine of Copy Machine's kernels: see copy_machine_sine.h for why it equals sinf.
#include "copy_machine_sine.h"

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
// sin(y) = y q(y^2), q(z) = 1 + c3 z + c5 z^2 + ... + c23 z^11 with c(2n + 1) = (-1)^n / (2n + 1)!;
// on |y| <= pi/2 the next term is below 2^-66 of the sine.
constexpr double c3 = -0x1.5555555555555p-3, c5 = 0x1.1111111111111p-7, c7 = -0x1.a01a01a01a01ap-13,
                 c9 = 0x1.71de3a556c734p-19, c11 = -0x1.ae64567f544e4p-26, c13 = 0x1.6124613a86d09p-33,
                 c15 = -0x1.ae7f3e733b81fp-41, c17 = 0x1.952c77030ad4ap-49, c19 = -0x1.2f49b46814157p-57,
                 c21 = 0x1.71b8ef6dcf572p-66, c23 = -0x1.761b41316381ap-75;
// A double whose low 29 bits (those that rounding to float drops) lie within this many units
// of the midpoint pattern 0x10000000 is too close to a rounding boundary to be sure of.
constexpr int midpointBand = 1 << 18;
constexpr float largestArgument = 8.0f;

// Two and four doubles in a register; the compiler's vector arithmetic does each operation
// lane by lane, rounding once, as written.
typedef double Doubles2 __attribute__((vector_size(16)));
typedef double Doubles4 __attribute__((vector_size(32)));
typedef uint64_t Bits2 __attribute__((vector_size(16)));
typedef uint64_t Bits4 __attribute__((vector_size(32)));

// sin(x) for widened floats |x| <= 8, written once for both widths (and taken by reference,
// so that no function without AVX passes a four-double register). q is summed in pairs of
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
    const Doubles q2 = (c17 + c19 * z) + (c21 + c23 * z) * z2;
    const Doubles q = (q0 + q1 * z4) + q2 * z8;
    // sin(y + k pi) = (-1)^k sin(y); the lowest bit of t is that of k.
    sine = Doubles(Bits(y * q) ^ (Bits(t) << 63));
}

// Bits 0 and 1: the lanes of d that lie next to a float rounding midpoint. The low 29 bits
// are moved to the top of each lane's high half and the midpoint to zero there; the low
// halves become INT32_MIN, outside the band.
inline int nearMidpoint(__m128d d) {
    const __m128i top = _mm_xor_si128(_mm_slli_epi64(_mm_castpd_si128(d), 35), _mm_set1_epi32(INT32_MIN));
    const __m128i close = _mm_and_si128(_mm_cmpgt_epi32(top, _mm_set1_epi32(-8 * midpointBand - 1)),
                                        _mm_cmplt_epi32(top, _mm_set1_epi32(8 * midpointBand + 1)));
    const int lanes = _mm_movemask_ps(_mm_castsi128_ps(close));
    return (lanes >> 1 & 1) | (lanes >> 2 & 2);
}

// Bits 0..3: the lanes of x the double path does not take (|x| > 8 or not a number).
inline int outsideRange(__m128 x) {
    const __m128 magnitude = _mm_and_ps(x, _mm_castsi128_ps(_mm_set1_epi32(0x7FFFFFFF)));
    return ~_mm_movemask_ps(_mm_cmple_ps(magnitude, _mm_set1_ps(largestArgument))) & 15;
}

// Four sines; `library` gets the lanes that must be asked of the run time instead.
inline __m128 sineFour(__m128 x, int& library) {
    Doubles2 lowSine, highSine;
    sineDouble<Doubles2, Bits2>(Doubles2(_mm_cvtps_pd(x)), lowSine);
    sineDouble<Doubles2, Bits2>(Doubles2(_mm_cvtps_pd(_mm_movehl_ps(x, x))), highSine);
    const __m128d low = __m128d(lowSine), high = __m128d(highSine);
    library = outsideRange(x) | nearMidpoint(low) | nearMidpoint(high) << 2;
    return _mm_movelh_ps(_mm_cvtpd_ps(low), _mm_cvtpd_ps(high));
}

// The lanes set in `library`, from the run time's sinf.
void askLibrary(const float* x, float* out, int library) {
    for (int i = 0; library; ++i, library >>= 1)
        if (library & 1) out[i] = std::sin(x[i]);
}

// Four lanes at x[0..3] into out[0..3]; x and out may be the same.
__attribute__((always_inline)) inline void sineFourAt(const float* x, float* out) {
    const __m128 in = _mm_loadu_ps(x);
    int library;
    _mm_storeu_ps(out, sineFour(in, library));
    if (library) {
        float kept[4];
        _mm_storeu_ps(kept, in);
        askLibrary(kept, out, library);
    }
}

// The AVX2 path: the same steps on four doubles a register.
__attribute__((target("avx2"))) inline int nearMidpoint(__m256d d) {
    const __m256i top =
        _mm256_xor_si256(_mm256_slli_epi64(_mm256_castpd_si256(d), 35), _mm256_set1_epi32(INT32_MIN));
    const __m256i close = _mm256_and_si256(_mm256_cmpgt_epi32(top, _mm256_set1_epi32(-8 * midpointBand - 1)),
                                           _mm256_cmpgt_epi32(_mm256_set1_epi32(8 * midpointBand + 1), top));
    const int lanes = _mm256_movemask_ps(_mm256_castsi256_ps(close));
    return (lanes >> 1 & 1) | (lanes >> 2 & 2) | (lanes >> 3 & 4) | (lanes >> 4 & 8);
}

__attribute__((target("avx2"), always_inline)) inline void sineEightAt(const float* x, float* out) {
    const __m256 in = _mm256_loadu_ps(x);
    Doubles4 lowSine, highSine;
    sineDouble<Doubles4, Bits4>(Doubles4(_mm256_cvtps_pd(_mm256_castps256_ps128(in))), lowSine);
    sineDouble<Doubles4, Bits4>(Doubles4(_mm256_cvtps_pd(_mm256_extractf128_ps(in, 1))), highSine);
    const __m256d low = __m256d(lowSine), high = __m256d(highSine);
    const __m256 magnitude = _mm256_and_ps(in, _mm256_castsi256_ps(_mm256_set1_epi32(0x7FFFFFFF)));
    const int outside = ~_mm256_movemask_ps(_mm256_cmp_ps(magnitude, _mm256_set1_ps(largestArgument), _CMP_LE_OQ)) & 255;
    const int library = outside | nearMidpoint(low) | nearMidpoint(high) << 4;
    _mm256_storeu_ps(out, _mm256_insertf128_ps(_mm256_castps128_ps256(_mm256_cvtpd_ps(low)), _mm256_cvtpd_ps(high), 1));
    if (library) {
        float kept[8];
        _mm256_storeu_ps(kept, in);
        askLibrary(kept, out, library);
    }
}

// The last count < 4 (8) arguments, through a copy padded with zeros.
void sineRestSse2(const float* x, float* out, int count) {
    float in[4], result[4];
    for (int i = 0; i < 4; ++i) in[i] = i < count ? x[i] : 0.0f;
    sineFourAt(in, result);
    for (int i = 0; i < count; ++i) out[i] = result[i];
}
__attribute__((target("avx2"))) void sineRestAvx2(const float* x, float* out, int count) {
    float in[8], result[8];
    for (int i = 0; i < 8; ++i) in[i] = i < count ? x[i] : 0.0f;
    sineEightAt(in, result);
    for (int i = 0; i < count; ++i) out[i] = result[i];
}

}  // namespace

float sineFloat(float x) {
    int library;
    const float result = _mm_cvtss_f32(sineFour(_mm_set_ss(x), library));
    return library & 1 ? std::sin(x) : result;
}

bool sineFloatWithoutLibrary(float x) {
    int library;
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

bool hasAvx2() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}

void sineFloats(const float* x, float* out, int count) {
    if (hasAvx2())
        sineFloatsAvx2(x, out, count);
    else
        sineFloatsSse2(x, out, count);
}

}  // namespace copy_machine
