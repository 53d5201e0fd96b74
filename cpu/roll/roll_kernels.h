// Where Roll's strip stands at an eased progress: the two clips, edge to edge, travel
// 2 x rolls + 1 frame lengths, so the outgoing and the incoming clip pass alternately and the
// strip comes to rest on the incoming clip.
#pragma once

#include <cmath>
#include <cstdint>

struct RollTravel {
    float pos;     // join position of the first clip, 0..1 for rolls of 1 or more
    bool swapped;  // the incoming clip leads (first) and the outgoing one follows
};

// p = (rolls x 2 + 1) x te, reduced by whole strip lengths of 2 into 0..2 (exactly 2 stays 2),
// then p above 1 swaps the clips and takes 1 off. The reduction is the exact remainder that
// repeated subtraction of 2 gives wherever that ends; it also ends for positions in the
// billions (a corrupt rolls word) and for a position that is not a number or infinite, which
// counts as 0. A negative p (a negative rolls word) is left for the join to hold at 0.
inline RollTravel rollTravel(int32_t rolls, float te) {
    float p = (float(rolls) * 2.0f + 1.0f) * te;
    if (std::isnan(p) || std::isinf(p)) p = 0.0f;
    if (p > 2.0f) {
        p = std::fmod(p, 2.0f);
        if (p == 0.0f) p = 2.0f;
    }
    if (p > 1.0f) return {p - 1.0f, true};
    return {p, false};
}
