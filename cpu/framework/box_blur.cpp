#include "box_blur.h"

#include "band_operations.h"
#include "blur_length.h"
#include "float_frame.h"
#include "host_frames.h"
#include "processor_features.h"

#include <immintrin.h>

#include <algorithm>
#include <cstdint>

// The compiler notes that the wide paths' values change the calling convention where they
// would cross a call without their instructions enabled; none does (see BOX_PASS_WORKERS).
#pragma GCC diagnostic ignored "-Wpsabi"

// The band workers run the same per-pixel steps as a plain loop would: per channel a running
// sum in double, the sample entering the window added, the sum divided by n in double and
// rounded to float, the sample leaving it subtracted. Their time goes to the divisions and
// to the memory traffic, so they divide several pixels at once (as wide as the processor
// allows, chosen when a band starts) and fetch the rows a step ahead; the arithmetic of every
// sample stays exactly what it was, bit for bit.

namespace cpufx {

namespace {

// Adds the window that precedes output sample 0 (offsets -k .. k-1, each clamped into
// 0 .. count-1) to the sums: addTimes(index, times) adds a sample `times` times, addOne(index)
// once, addTwo(index) the samples index and index + 1 (in that order). Repeats of an edge
// sample are added as one multiple, so priming costs at most count steps however long the
// window is; a repeat count times a float is exact in double, which keeps the sums equal to
// adding one by one. The middle samples go in pairs and singles as the compiled loop of the
// plain per-pixel vertical worker takes them (plain_box_passes.cpp in the tests); that
// decides nothing but the operand order of its additions, which shows only in which NaN
// survives when two meet.
template <class AddTimes, class AddOne, class AddTwo>
inline void primeWindow(int count, int k, AddTimes addTimes, AddOne addOne, AddTwo addTwo) {
    if (k <= 0) return;
    if (count == 1) {
        addTimes(0, 2.0 * k);
        return;
    }
    addTimes(0, k + 1.0);
    const int middleEnd = std::min(k - 1, count - 2);
    int o = 1;
    for (; o + 1 < middleEnd; o += 2) addTwo(o);
    for (; o <= middleEnd; ++o) addOne(o);
    if (k >= count) addTimes(count - 1, double(k) - count + 1.0);
}

inline int lastIndex(int i, int k, int count) {
    return int(std::min<int64_t>(int64_t(i) + k, count - 1));
}
inline int firstIndex(int i, int k) { return int(std::max<int64_t>(int64_t(i) - k, 0)); }

// Asks for the cache line at p ahead of its use. The lines wait in the second-level cache:
// the rows of a frame whose stride is a multiple of 4 KiB all fall into the same few sets
// of the first-level cache, which the rows fetched ahead would crowd.
inline void prefetch(const float* p) {
    _mm_prefetch(reinterpret_cast<const char*>(p), _MM_HINT_T1);
}

// The instruction paths. Each holds the four channel sums of `pixels` pixels in one value of
// type Sums, and gives the handful of steps the workers take on them:
//   zero()                     sums of nothing
//   widen(p)                   the 4 * pixels floats at p as doubles (neighbouring pixels)
//   widenRows(rows, at)        the four floats at float `at` of rows[0 .. pixels-1]
//   addInOrder(a, b)           a + b with a as the first operand: the compiler takes an
//                              addition for commutative and may swap its operands, but when
//                              both are NaN the processor returns the first, so the order
//                              decides which NaN survives; the workers keep the order that
//                              the plain per-pixel loops have as compiled
//   subtract(a, b), times(t, v)     a - b, t * v
//   storeMean(p, s, d)         float(s / d) for each channel, stored at p: a division in
//                              double, then rounding to float
//   storeMeanRows(rows, at, s, d)   the same into float `at` of each row
//   load(p), store(p, s)       sums from and to memory
// Narrow is the path of one pixel a value, for the pixel or row left over.
struct Sse2 {
    static const int pixels = 1;
    typedef Sse2 Narrow;
    struct Sums {
        __m128d low, high;  // B, G and R, A
    };
    static Sums zero() { return {_mm_setzero_pd(), _mm_setzero_pd()}; }
    static Sums widen(const float* p) {
        const __m128 v = _mm_loadu_ps(p);
        return {_mm_cvtps_pd(v), _mm_cvtps_pd(_mm_movehl_ps(v, v))};
    }
    static Sums widenRows(const float* const* rows, int at) { return widen(rows[0] + at); }
    static __m128d addInOrder(__m128d a, __m128d b) {
        asm("addpd %1, %0" : "+x"(a) : "x"(b));
        return a;
    }
    static Sums addInOrder(Sums a, Sums b) {
        return {addInOrder(a.low, b.low), addInOrder(a.high, b.high)};
    }
    static Sums subtract(Sums a, Sums b) {
        return {_mm_sub_pd(a.low, b.low), _mm_sub_pd(a.high, b.high)};
    }
    static Sums times(double t, Sums v) {
        const __m128d tt = _mm_set1_pd(t);
        return {_mm_mul_pd(tt, v.low), _mm_mul_pd(tt, v.high)};
    }
    static void storeMean(float* p, Sums s, double d) {
        const __m128d dd = _mm_set1_pd(d);
        _mm_storeu_ps(p, _mm_movelh_ps(_mm_cvtpd_ps(_mm_div_pd(s.low, dd)),
                                       _mm_cvtpd_ps(_mm_div_pd(s.high, dd))));
    }
    static void storeMeanRows(float* const* rows, int at, Sums s, double d) {
        storeMean(rows[0] + at, s, d);
    }
    static Sums load(const double* p) { return {_mm_loadu_pd(p), _mm_loadu_pd(p + 2)}; }
    static void store(double* p, Sums s) {
        _mm_storeu_pd(p, s.low);
        _mm_storeu_pd(p + 2, s.high);
    }
};

#define BOX_AVX __attribute__((target("avx")))
struct Avx {
    static const int pixels = 1;
    typedef Avx Narrow;
    typedef __m256d Sums;
    BOX_AVX static Sums zero() { return _mm256_setzero_pd(); }
    BOX_AVX static Sums widen(const float* p) { return _mm256_cvtps_pd(_mm_loadu_ps(p)); }
    BOX_AVX static Sums widenRows(const float* const* rows, int at) { return widen(rows[0] + at); }
    BOX_AVX static Sums addInOrder(Sums a, Sums b) {
        Sums sum;
        asm("vaddpd %2, %1, %0" : "=x"(sum) : "x"(a), "x"(b));
        return sum;
    }
    BOX_AVX static Sums subtract(Sums a, Sums b) { return _mm256_sub_pd(a, b); }
    BOX_AVX static Sums times(double t, Sums v) { return _mm256_mul_pd(_mm256_set1_pd(t), v); }
    BOX_AVX static void storeMean(float* p, Sums s, double d) {
        _mm_storeu_ps(p, _mm256_cvtpd_ps(_mm256_div_pd(s, _mm256_set1_pd(d))));
    }
    BOX_AVX static void storeMeanRows(float* const* rows, int at, Sums s, double d) {
        storeMean(rows[0] + at, s, d);
    }
    BOX_AVX static Sums load(const double* p) { return _mm256_loadu_pd(p); }
    BOX_AVX static void store(double* p, Sums s) { _mm256_storeu_pd(p, s); }
};

#define BOX_AVX512 __attribute__((target("avx512f")))
struct Avx512 {
    static const int pixels = 2;
    typedef Avx Narrow;
    typedef __m512d Sums;
    BOX_AVX512 static Sums zero() { return _mm512_setzero_pd(); }
    BOX_AVX512 static Sums widen(const float* p) { return _mm512_cvtps_pd(_mm256_loadu_ps(p)); }
    BOX_AVX512 static Sums widenRows(const float* const* rows, int at) {
        const __m128 first = _mm_loadu_ps(rows[0] + at), second = _mm_loadu_ps(rows[1] + at);
        return _mm512_cvtps_pd(_mm256_set_m128(second, first));
    }
    BOX_AVX512 static Sums addInOrder(Sums a, Sums b) {
        Sums sum;
        asm("vaddpd %2, %1, %0" : "=v"(sum) : "v"(a), "v"(b));
        return sum;
    }
    BOX_AVX512 static Sums subtract(Sums a, Sums b) { return _mm512_sub_pd(a, b); }
    BOX_AVX512 static Sums times(double t, Sums v) { return _mm512_mul_pd(_mm512_set1_pd(t), v); }
    BOX_AVX512 static __m256 mean(Sums s, double d) {
        return _mm512_cvtpd_ps(_mm512_div_pd(s, _mm512_set1_pd(d)));
    }
    BOX_AVX512 static void storeMean(float* p, Sums s, double d) {
        _mm256_storeu_ps(p, mean(s, d));
    }
    BOX_AVX512 static void storeMeanRows(float* const* rows, int at, Sums s, double d) {
        const __m256 m = mean(s, d);
        _mm_storeu_ps(rows[0] + at, _mm256_castps256_ps128(m));
        _mm_storeu_ps(rows[1] + at, _mm256_extractf128_ps(m, 1));
    }
    BOX_AVX512 static Sums load(const double* p) { return _mm512_loadu_pd(p); }
    BOX_AVX512 static void store(double* p, Sums s) { _mm512_storeu_pd(p, s); }
};

// Rows y .. y + rowCount - 1 of the horizontal pass, side by side: each row's sums form one
// long chain of dependent additions, and rows side by side keep the processor busy while
// each chain waits. rowCount is a multiple of the path's pixels a value.
template <class Isa, int rowCount>
inline void horizontalRows(const float* src, int srcStride, float* dst, int dstStride, int y,
                           int count, int k, double divisor) {
    typedef typename Isa::Sums Sums;
    const int values = rowCount / Isa::pixels;
    const float* in[rowCount];
    float* out[rowCount];
    for (int r = 0; r < rowCount; ++r) {
        in[r] = pixelRow(src, srcStride, y + r);
        out[r] = pixelRow(dst, dstStride, y + r);
    }
    Sums sums[values];
    for (int v = 0; v < values; ++v) sums[v] = Isa::zero();
    auto rowsOf = [&](int v) { return in + v * Isa::pixels; };
    auto addAt = [&](int i) {
        for (int v = 0; v < values; ++v)
            sums[v] = Isa::addInOrder(sums[v], Isa::widenRows(rowsOf(v), 4 * i));
    };
    primeWindow(
        count, k,
        [&](int i, double t) {
            for (int v = 0; v < values; ++v)
                sums[v] = Isa::addInOrder(sums[v], Isa::times(t, Isa::widenRows(rowsOf(v), 4 * i)));
        },
        addAt,
        [&](int i) {
            addAt(i);
            addAt(i + 1);
        });
    for (int i = 0; i < count; ++i) {
        const int add = 4 * lastIndex(i, k, count), sub = 4 * firstIndex(i, k);
        for (int v = 0; v < values; ++v) {
            sums[v] = Isa::addInOrder(sums[v], Isa::widenRows(rowsOf(v), add));
            Isa::storeMeanRows(out + v * Isa::pixels, 4 * i, sums[v], divisor);
            sums[v] = Isa::subtract(sums[v], Isa::widenRows(rowsOf(v), sub));
        }
    }
}

// Rows the horizontal worker carries side by side (a multiple of every path's pixels a value).
const int sideBySide = 4;

template <class Isa>
inline void horizontalBand(const float* src, int srcStride, float* dst, int dstStride,
                           int rowFloats, int width, int height, int bandIndex, int length) {
    const int n = std::max(length, 1);
    const int k = n / 2;
    const int count = rowFloats / 4;  // the last pixel sits at row floats - 4
    if (count <= 0) return;
    const BandRange rows = bandRange(height, bandIndex);
    int y = rows.begin;
    for (; y + sideBySide <= rows.end; y += sideBySide)
        horizontalRows<Isa, sideBySide>(src, srcStride, dst, dstStride, y, count, k, n);
    for (; y + Isa::pixels <= rows.end; y += Isa::pixels)
        horizontalRows<Isa, Isa::pixels>(src, srcStride, dst, dstStride, y, count, k, n);
    for (; y < rows.end; ++y)
        horizontalRows<typename Isa::Narrow, 1>(src, srcStride, dst, dstStride, y, count, k, n);
}

// Columns carried down the frame at once by the vertical worker: each row is read as one
// run of this many pixels, which the memory system streams far better than single columns.
const int verticalStrip = 256;

// One strip of the vertical pass: `pixels` columns from float `first` of each row, every
// column with its own four sums, updated in the same order as if it were walked alone. The
// rows go down two at a time, so the sums stay in registers from one row to the next, and
// the rows two steps below are fetched while these are worked: a run of a row is too short
// for the processor to see it coming.
template <class Isa>
inline void verticalStripOf(const float* src, int srcStride, float* dst, int dstStride,
                            int first, int pixels, int height, int k, double divisor,
                            double* sums) {
    const int floats = 4 * pixels;
    std::fill(sums, sums + floats, 0.0);
    auto in = [&](int y) { return pixelRow(src, srcStride, y) + first; };
    auto out = [&](int y) { return pixelRow(dst, dstStride, y) + first; };
    auto below = [&](int y) { return std::min(y, height - 1); };
    // Runs step(path, j) over the strip: j the first float of a value's pixels, the pixel
    // left over by a wide path through its narrow one.
    auto acrossStrip = [&](auto step) {
        int j = 0;
        for (; j + 4 * Isa::pixels <= floats; j += 4 * Isa::pixels) step(Isa(), j);
        for (; j < floats; j += 4) step(typename Isa::Narrow(), j);
    };
    primeWindow(
        height, k,
        [&](int y, double t) {
            acrossStrip([&](auto isa, int j) {
                typedef decltype(isa) I;
                const typename I::Sums v = I::times(t, I::widen(in(y) + j));
                I::store(sums + j, I::addInOrder(v, I::load(sums + j)));
            });
        },
        [&](int y) {
            acrossStrip([&](auto isa, int j) {
                typedef decltype(isa) I;
                if ((j & 15) == 0) prefetch(in(below(y + 1)) + j);
                I::store(sums + j, I::addInOrder(I::widen(in(y) + j), I::load(sums + j)));
            });
        },
        [&](int y) {
            acrossStrip([&](auto isa, int j) {
                typedef decltype(isa) I;
                if ((j & 15) == 0) {
                    prefetch(in(below(y + 2)) + j);
                    prefetch(in(below(y + 3)) + j);
                }
                const typename I::Sums s = I::addInOrder(I::widen(in(y) + j), I::load(sums + j));
                I::store(sums + j, I::addInOrder(s, I::widen(in(y + 1) + j)));
            });
        });
    int i = 0;
    for (; i + 1 < height; i += 2) {
        const float* add0 = in(lastIndex(i, k, height));
        const float* add1 = in(lastIndex(i + 1, k, height));
        const float* sub0 = in(firstIndex(i, k));
        const float* sub1 = in(firstIndex(i + 1, k));
        float* out0 = out(i);
        float* out1 = out(i + 1);
        const float* ahead[6] = {in(lastIndex(i + 2, k, height)), in(lastIndex(i + 3, k, height)),
                                 in(firstIndex(i + 2, k)),        in(firstIndex(i + 3, k)),
                                 out(below(i + 2)),               out(below(i + 3))};
        acrossStrip([&](auto isa, int j) {
            typedef decltype(isa) I;
            if ((j & 15) == 0)
                for (const float* a : ahead) prefetch(a + j);
            typename I::Sums s = I::addInOrder(I::widen(add0 + j), I::load(sums + j));
            I::storeMean(out0 + j, s, divisor);
            s = I::addInOrder(I::widen(add1 + j), I::subtract(s, I::widen(sub0 + j)));
            I::storeMean(out1 + j, s, divisor);
            I::store(sums + j, I::subtract(s, I::widen(sub1 + j)));
        });
    }
    if (i < height) {
        const float* add = in(lastIndex(i, k, height));
        const float* sub = in(firstIndex(i, k));
        float* last = out(i);
        acrossStrip([&](auto isa, int j) {
            typedef decltype(isa) I;
            const typename I::Sums s = I::addInOrder(I::widen(add + j), I::load(sums + j));
            I::storeMean(last + j, s, divisor);
            I::store(sums + j, I::subtract(s, I::widen(sub + j)));
        });
    }
}

template <class Isa>
inline void verticalBand(const float* src, int srcStride, float* dst, int dstStride,
                         int rowFloats, int width, int height, int bandIndex, int length) {
    const int n = std::max(length, 1);
    const int k = n / 2;
    if (height <= 0) return;
    const BandRange columns = bandRange(width, bandIndex);
    double sums[4 * verticalStrip];
    for (int x0 = columns.begin; x0 < columns.end; x0 += verticalStrip) {
        const int pixels = std::min(verticalStrip, columns.end - x0);
        verticalStripOf<Isa>(src, srcStride, dst, dstStride, 4 * x0, pixels, height, k, n, sums);
    }
}

// The workers of each path. A wide path's worker is compiled whole with its instructions
// (flatten), so no part of it runs on a processor without them.
#define BOX_PASS_WORKERS(Isa, target)                                                           \
    target void horizontalBand##Isa(const float* src, int srcStride, float* dst, int dstStride, \
                                    int rowFloats, int width, int height, int bandIndex,        \
                                    int length) {                                               \
        horizontalBand<Isa>(src, srcStride, dst, dstStride, rowFloats, width, height,           \
                            bandIndex, length);                                                 \
    }                                                                                           \
    target void verticalBand##Isa(const float* src, int srcStride, float* dst, int dstStride,   \
                                  int rowFloats, int width, int height, int bandIndex,          \
                                  int length) {                                                 \
        verticalBand<Isa>(src, srcStride, dst, dstStride, rowFloats, width, height, bandIndex,  \
                          length);                                                              \
    }
BOX_PASS_WORKERS(Sse2, )
BOX_PASS_WORKERS(Avx, __attribute__((target("avx"), flatten)))
BOX_PASS_WORKERS(Avx512, __attribute__((target("avx512f"), flatten)))

const BoxPassPathWorkers sse2Path = {"sse2", horizontalBandSse2, verticalBandSse2};
const BoxPassPathWorkers avxPath = {"avx", horizontalBandAvx, verticalBandAvx};
const BoxPassPathWorkers avx512Path = {"avx512", horizontalBandAvx512, verticalBandAvx512};

// The widest path the processor has, asked at every band.
BoxPassPathWorkers pathInUse() {
    const ProcessorFeatures wide = processorFeatures();
    return wide.avx512f ? avx512Path : wide.avx ? avxPath : sse2Path;
}

}  // namespace

std::vector<BoxPassPathWorkers> boxPassPaths() {
    const ProcessorFeatures wide = processorFeatures();
    std::vector<BoxPassPathWorkers> paths = {sse2Path};
    if (wide.avx) paths.push_back(avxPath);
    if (wide.avx512f) paths.push_back(avx512Path);
    return paths;
}

BoxPassPathWorkers boxPassPathInUse() { return pathInUse(); }

void boxPassHorizontalBand(const float* src, int srcStride, float* dst, int dstStride,
                           int rowFloats, int width, int height, int bandIndex, int length) {
    pathInUse().horizontal(src, srcStride, dst, dstStride, rowFloats, width, height, bandIndex,
                         length);
}

void boxPassVerticalBand(const float* src, int srcStride, float* dst, int dstStride,
                         int rowFloats, int width, int height, int bandIndex, int length) {
    pathInUse().vertical(src, srcStride, dst, dstStride, rowFloats, width, height, bandIndex, length);
}

bool boxPassHorizontal(EffectRecord** record, PPixHand source, PPixHand destination,
                       const RECT* bounds, PrPixelFormat, int length) {
    return launchRowFloats(record, source, destination, bounds, boxPassHorizontalBand, length);
}

bool boxPassVertical(EffectRecord** record, PPixHand source, PPixHand destination,
                     const RECT* bounds, PrPixelFormat, int length) {
    return launchRowFloats(record, source, destination, bounds, boxPassVerticalBand, length);
}

BlurAxisLengths blurAxisLengths(int height, float verticalFactor, float horizontalFactor,
                                int halfScaleFlag) {
    const float h = float(height);
    return {blurLengthFrom(halfScaleFlag ? h * horizontalFactor * 2.0f : h * horizontalFactor),
            blurLengthFrom(h * verticalFactor)};
}

BoxBlurLengths boxBlurLengths(int height, float verticalFactor, float horizontalFactor,
                              int halfScaleFlag) {
    const BlurAxisLengths n = blurAxisLengths(height, verticalFactor, horizontalFactor, halfScaleFlag);
    return {passLength(n.horizontal, 2), passLength(n.vertical, 2), passLength(n.horizontal, 1),
            passLength(n.vertical, 1)};
}

bool boxBlur(EffectRecord** record, PPixHand source, PPixHand destination, const RECT* bounds,
             PrPixelFormat format, float verticalFactor, float horizontalFactor,
             PPixHand temporary) {
    const BoxBlurLengths n = boxBlurLengths(bounds->bottom, verticalFactor, horizontalFactor,
                                            (*record)->halfScaleFlag);
    return boxPassHorizontal(record, source, temporary, bounds, format, n.horizontal1) &&
           boxPassVertical(record, temporary, destination, bounds, format, n.vertical1) &&
           boxPassHorizontal(record, destination, temporary, bounds, format, n.horizontal2) &&
           boxPassVertical(record, temporary, destination, bounds, format, n.vertical2);
}

}  // namespace cpufx
