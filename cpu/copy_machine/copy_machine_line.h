// How Copy Machine's glow and burn kernels find the line: instead of asking lineHit pixel by
// pixel, a band is walked row by row as runs of pixels of one kind (outside, lead ramp, solid
// line, trail ramp), and the ramp values of a run are taken in one batch of sines. The bounds
// and tests are lineHit's, in the same float steps, so every pixel gets the same kind and the
// same ramp value; only the order in which they are worked out differs.
//
// Along a row of an X form the travel coordinate u is the column and the wave factor is that
// of the row: the runs follow from the row's two bounds. Along a row of a Y form u is the row
// and the wave factor changes from column to column: the bounds of each column are worked out
// once per band (a table of up to `tableColumns` columns at a time) and the runs found by
// testing each column, except in rows the line cannot reach at all.
#pragma once

#include "copy_machine_kernels.h"
#include "copy_machine_sine.h"

#include "float_frame.h"

#include <algorithm>
#include <cstdint>

namespace copy_machine {
namespace line_walk {

// a - b as the 32-bit processor instruction gives it, also where it wraps.
inline int32_t wrappedDifference(int32_t a, int32_t b) { return int32_t(uint32_t(a) - uint32_t(b)); }

// What stays the same for every pixel of a frame.
struct Line {
    int32_t P, lineStart;
    bool hasLead, hasTrail;
};
inline Line lineOf(int32_t P, const mijnargumenten& g) {
    return {P, wrappedDifference(P, g.lineThickness), g.leadLength != 0, g.trailLength != 0};
}

// What changes with the wave factor w: where the lead ramp starts and the trail ramp ends,
// and the two ramps' lengths (the divisors of the ramp position).
struct Reach {
    int32_t low, high;
    float leadSpan, trailSpan;
};
inline Reach reachOf(const Line& line, const mijnargumenten& g, float w) {
    return {cpufx::truncateToInt32(float(line.P) - w * float(g.leadLength) - float(g.lineThickness)),
            cpufx::truncateToInt32(float(line.P) + w * float(g.trailLength)), float(g.leadLength) * w,
            float(g.trailLength) * w};
}

enum class Kind { outside, lead, line, trail };

// lineHit's tests, in its order.
inline Kind kindAt(int64_t u, const Line& line, const Reach& reach) {
    if (line.hasLead && reach.low <= u && u <= line.lineStart) return Kind::lead;
    if (line.lineStart <= u && u < line.P) return Kind::line;
    if (line.hasTrail && line.P <= u && u <= reach.high) return Kind::trail;
    return Kind::outside;
}

// Ramp values are worked out this many at a time.
constexpr int rampBatch = 64;

// r = sin(s pi/2 - pi/2) + 1 with s = 1 - distance / span, for `count` (<= rampBatch) pixels.
template <class Distance, class Span>
inline void rampValues(int count, Distance distance, Span span, float* r) {
    for (int i = 0; i < count; ++i) r[i] = (1.0f - distance(i) / span(i)) * halfPi - halfPi;
    sineFloats(r, r, count);
    for (int i = 0; i < count; ++i) r[i] += 1.0f;
}

// The runs of kind of columns [begin, end) of a row of an X form whose wave factor gave
// `reach`: run(kind, first, end) in column order.
template <class Run>
inline void forEachRun(int begin, int end, const Line& line, const Reach& reach, Run run) {
    int64_t cuts[5] = {reach.low, int64_t(line.lineStart) + 1, line.lineStart, line.P, int64_t(reach.high) + 1};
    std::sort(cuts, cuts + 5);
    int64_t from = begin;
    for (int i = 0; i <= 5 && from < end; ++i) {
        const int64_t to = i < 5 ? std::min<int64_t>(cuts[i], end) : end;
        if (to <= from) continue;
        run(kindAt(from, line, reach), int(from), int(to));
        from = to;
    }
}

// A writer takes the runs of one row: row(y) first, then outside(x0, x1), line(x0, x1) and
// ramp(x0, count, r) with count <= rampBatch and r[i] the ramp value of column x0 + i.

// An X form's band: columns [cols.begin, cols.end) of every row; wave(v, m) gives the factor
// of row v of m.
template <class Writer>
void walkColumns(const RECT* bounds, int bandIndex, const mijnargumenten& g, float progress,
                 float (*wave)(float, float), Writer& writer) {
    const int width = std::max<int>(bounds->right, 0), height = std::max<int>(bounds->bottom, 0);
    const cpufx::BandRange cols = cpufx::bandRange(width, bandIndex);
    if (cols.begin == cols.end) return;
    const Line line = lineOf(linePosition(bounds->right, g, progress), g);
    const float m = float(bounds->bottom);
    float r[rampBatch];
    for (int y = 0; y < height; ++y) {
        const Reach reach = reachOf(line, g, wave(float(y), m));
        writer.row(y);
        forEachRun(cols.begin, cols.end, line, reach, [&](Kind kind, int x0, int x1) {
            if (kind == Kind::outside) return writer.outside(x0, x1);
            if (kind == Kind::line) return writer.line(x0, x1);
            const bool lead = kind == Kind::lead;
            const float span = lead ? reach.leadSpan : reach.trailSpan;
            for (int x = x0; x < x1; x += rampBatch) {
                const int count = std::min(rampBatch, x1 - x);
                rampValues(
                    count,
                    [&](int i) {
                        return float(lead ? wrappedDifference(line.lineStart, x + i)
                                          : wrappedDifference(x + i, line.P));
                    },
                    [&](int) { return span; }, r);
                writer.ramp(x, count, r);
            }
        });
    }
}

// A Y form's band: rows [rows.begin, rows.end), every column; wave(v, m) gives the factor of
// column v of m.
constexpr int tableColumns = 1024;

template <class Writer>
void walkRows(const RECT* bounds, int bandIndex, const mijnargumenten& g, float progress,
              float (*wave)(float, float), Writer& writer) {
    const int width = std::max<int>(bounds->right, 0), height = std::max<int>(bounds->bottom, 0);
    const cpufx::BandRange rows = cpufx::bandRange(height, bandIndex);
    if (rows.begin == rows.end) return;
    const Line line = lineOf(linePosition(bounds->bottom, g, progress), g);
    const float m = float(bounds->right);
    // The columns' reach, field by field so that a row's tests and spans run in vectors.
    int32_t low[tableColumns], high[tableColumns];
    float leadSpan[tableColumns], trailSpan[tableColumns];
    uint8_t kinds[tableColumns];
    float r[rampBatch];
    for (int c0 = 0; c0 < width; c0 += tableColumns) {
        const int c1 = std::min(width, c0 + tableColumns), n = c1 - c0;
        int32_t lowest = INT32_MAX, highest = INT32_MIN;
        for (int i = 0; i < n; ++i) {
            const Reach reach = reachOf(line, g, wave(float(c0 + i), m));
            low[i] = reach.low, high[i] = reach.high;
            leadSpan[i] = reach.leadSpan, trailSpan[i] = reach.trailSpan;
            lowest = std::min(lowest, reach.low);
            highest = std::max(highest, reach.high);
        }
        for (int u = rows.begin; u < rows.end; ++u) {
            writer.row(u);
            const bool inLine = line.lineStart <= u && u < line.P;
            const bool leadHere = line.hasLead && lowest <= u && u <= line.lineStart;
            const bool trailHere = line.hasTrail && line.P <= u && u <= highest;
            if (!leadHere && !trailHere) {  // a row on the line is never in the trail ramp
                if (inLine)
                    writer.line(c0, c1);
                else
                    writer.outside(c0, c1);
                continue;
            }
            // kindAt for every column of the row at once, then run by run; ramp columns are
            // gathered into batches of one kind.
            const uint8_t lineKind = uint8_t(inLine ? Kind::line : Kind::outside);
            for (int i = 0; i < n; ++i)
                kinds[i] = leadHere && low[i] <= u ? uint8_t(Kind::lead)
                           : lineKind != uint8_t(Kind::outside) ? lineKind
                           : trailHere && u <= high[i]          ? uint8_t(Kind::trail)
                                                                : uint8_t(Kind::outside);
            const float leadDistance = float(wrappedDifference(line.lineStart, u));
            const float trailDistance = float(wrappedDifference(u, line.P));
            for (int i = 0; i < n;) {
                const Kind kind = Kind(kinds[i]);
                const bool ramp = kind == Kind::lead || kind == Kind::trail;
                const int limit = ramp ? std::min(n, i + rampBatch) : n;
                int end = i + 1;
                while (end < limit && kinds[end] == kinds[i]) ++end;
                if (kind == Kind::outside) {
                    writer.outside(c0 + i, c0 + end);
                } else if (kind == Kind::line) {
                    writer.line(c0 + i, c0 + end);
                } else {
                    const float distance = kind == Kind::lead ? leadDistance : trailDistance;
                    const float* span = (kind == Kind::lead ? leadSpan : trailSpan) + i;
                    rampValues(end - i, [&](int) { return distance; }, [&](int j) { return span[j]; }, r);
                    writer.ramp(c0 + i, end - i, r);
                }
                i = end;
            }
        }
    }
}

}  // namespace line_walk
}  // namespace copy_machine
