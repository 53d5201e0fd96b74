// Chaos's kernels and the per-frame choices it reads from its table: the band workers that
// zoom a clip along one axis with its colour channels shifted apart, and the blend worker that
// runs in the framework's blendFrames.
#pragma once

#include "chaos_params.h"
#include "host_interface.h"

#include <cstdint>

enum : int { chaosTableSize = 330 };
// Fixed pseudo-random values strictly between 0 and 1.
extern const float chaosTable[chaosTableSize];

// Everything one frame of Chaos decides before it touches a pixel.
struct ChaosFrame {
    int tableIndex;            // i = truncation of 300 t
    bool alongX;               // chaosResampleX, else chaosResampleY
    float incomingAmount;      // a1
    float outgoingAmount;      // a2
    int rgbSplit;              // the record word held to 0..100
    bool overlayIncoming;      // the incoming clip over N, else the outgoing one over M
    float overlayAmount;       // b = 0.5 + 0.5 q
    float mixWeight;           // w: 0 shows M (outgoing), 1 shows N (incoming)
};

// The progress remapped so that t = c shows as 0.5, linear on both sides.
float remapProgress(float t, float c);

// The frame's choices for a progress t in 0..1. Words outside their dialog ranges (a record
// the dialog did not edit) are held to them first: chaos and rgbSplit 0..100, pattern 1..20,
// so that every table index and every window stays inside its table or frame.
ChaosFrame chaosFrame(const ChaosParams& p, float t);

// Where the three colour channels' windows start for a zoom of `amount` along an axis of
// `length` samples, and the window's step (red follows T[i + 1], blue T[i + 2], green T[i + 3]).
struct ChaosWindow {
    int red, blue, green;
    float step;
};
ChaosWindow chaosWindow(int length, float amount, int tableIndex, int rgbSplit);

// Band workers: Y splits the columns into four bands and zooms along y, X the rows and zooms
// along x. Alpha is neither zoomed nor shifted.
void chaosResampleYBand(const float* source, int sourceStride, float* destination,
                        int destinationStride, const RECT* bounds, int bandIndex, float amount,
                        int tableIndex, int rgbSplit);
void chaosResampleXBand(const float* source, int sourceStride, float* destination,
                        int destinationStride, const RECT* bounds, int bandIndex, float amount,
                        int tableIndex, int rgbSplit);

// The blend worker of this library: the framework's modes, except that screen keeps the base
// alpha. Reads each base pixel before it writes the output, so the output may be the base.
void chaosBlendBand(const float* layer, int layerStride, const float* base, int baseStride,
                    float* out, int outStride, const RECT* bounds, int bandIndex, float code);
