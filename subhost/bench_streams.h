// The benchmarks' floors: the bytes a pass must move, moved with one multiply or add a float
// (or, between 8-bit and float frames, one conversion a channel), four floats a register, so
// that memory and not arithmetic sets their pace. Indexes count floats, or for the 8-bit
// frames pixels; every range is a multiple of four.
#pragma once

#include <emmintrin.h>

#include <cstddef>
#include <cstdint>

namespace subhost {

inline void streamOne(const float* in, float* out, size_t from, size_t to) {
    const __m128 half = _mm_set1_ps(0.5f);
    for (size_t i = from; i < to; i += 4) _mm_storeu_ps(out + i, _mm_mul_ps(_mm_loadu_ps(in + i), half));
}

inline void streamTwo(const float* a, const float* b, float* out, size_t from, size_t to) {
    for (size_t i = from; i < to; i += 4)
        _mm_storeu_ps(out + i, _mm_add_ps(_mm_loadu_ps(a + i), _mm_loadu_ps(b + i)));
}

// Pixels from..to of an 8-bit frame into four floats each.
inline void streamBytesToFloats(const uint32_t* in, float* out, size_t from, size_t to) {
    const __m128i zero = _mm_setzero_si128();
    for (size_t i = from; i < to; i += 4) {
        const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        const __m128i lo = _mm_unpacklo_epi8(w, zero), hi = _mm_unpackhi_epi8(w, zero);
        _mm_storeu_ps(out + 4 * i, _mm_cvtepi32_ps(_mm_unpacklo_epi16(lo, zero)));
        _mm_storeu_ps(out + 4 * i + 4, _mm_cvtepi32_ps(_mm_unpackhi_epi16(lo, zero)));
        _mm_storeu_ps(out + 4 * i + 8, _mm_cvtepi32_ps(_mm_unpacklo_epi16(hi, zero)));
        _mm_storeu_ps(out + 4 * i + 12, _mm_cvtepi32_ps(_mm_unpackhi_epi16(hi, zero)));
    }
}

// Pixels from..to of a float frame into an 8-bit one.
inline void streamFloatsToBytes(const float* in, uint32_t* out, size_t from, size_t to) {
    for (size_t i = from; i < to; i += 4) {
        const __m128i a = _mm_cvttps_epi32(_mm_loadu_ps(in + 4 * i));
        const __m128i b = _mm_cvttps_epi32(_mm_loadu_ps(in + 4 * i + 4));
        const __m128i c = _mm_cvttps_epi32(_mm_loadu_ps(in + 4 * i + 8));
        const __m128i d = _mm_cvttps_epi32(_mm_loadu_ps(in + 4 * i + 12));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                         _mm_packus_epi16(_mm_packs_epi32(a, b), _mm_packs_epi32(c, d)));
    }
}

}  // namespace subhost
