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

#include "copy_machine_operations.h"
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
    return {truncateToInt32(float(line.P) - w * float(g.leadLength) - float(g.lineThickness)),
            truncateToInt32(float(line.P) + w * float(g.trailLength)), float(g.leadLength) * w,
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
    const BandRange cols = bandRange(width, bandIndex);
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
                        return float(lead ? line.lineStart - (x + i) : (x + i) - line.P);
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
    const BandRange rows = bandRange(height, bandIndex);
    if (rows.begin == rows.end) return;
    const Line line = lineOf(linePosition(bounds->bottom, g, progress), g);
    const float m = float(bounds->right);
    Reach reach[tableColumns];
    float r[rampBatch];
    for (int c0 = 0; c0 < width; c0 += tableColumns) {
        const int c1 = std::min(width, c0 + tableColumns);
        int32_t lowest = INT32_MAX, highest = INT32_MIN;
        for (int x = c0; x < c1; ++x) {
            reach[x - c0] = reachOf(line, g, wave(float(x), m));
            lowest = std::min(lowest, reach[x - c0].low);
            highest = std::max(highest, reach[x - c0].high);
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
            // Column by column; ramp columns are gathered into batches of one kind.
            const float leadDistance = float(wrappedDifference(line.lineStart, u));
            const float trailDistance = float(wrappedDifference(u, line.P));
            int x = c0;
            while (x < c1) {
                const Kind kind = kindAt(u, line, reach[x - c0]);
                int x1 = x + 1;
                const int limit = kind == Kind::lead || kind == Kind::trail ? std::min(c1, x + rampBatch) : c1;
                while (x1 < limit && kindAt(u, line, reach[x1 - c0]) == kind) ++x1;
                if (kind == Kind::outside) {
                    writer.outside(x, x1);
                } else if (kind == Kind::line) {
                    writer.line(x, x1);
                } else {
                    const bool lead = kind == Kind::lead;
                    const Reach* at = reach + (x - c0);
                    rampValues(
                        x1 - x, [&](int) { return lead ? leadDistance : trailDistance; },
                        [&](int i) { return lead ? at[i].leadSpan : at[i].trailSpan; }, r);
                    writer.ramp(x, x1 - x, r);
                }
                x = x1;
            }
        }
    }
}

}  // namespace line_walk
}  // namespace copy_machine
