// Stretch's launchers: the stretches along x and y on four bands, and the chain that
// prepares one clip of the float path on a thread of its own.
#include "stretch_operations.h"

#include "alpha_subcolor.h"
#include "band_operations.h"
#include "blur_length.h"
#include "box_blur.h"
#include "stretch_kernels.h"
#include "window_resample.h"

using namespace cpufx;

namespace {

// Shared body of stretchX and stretchY: `length` is the frame's extent along the axis,
// resampleWindow gives the visible sample count and step for this scale, and windowStart places
// that window by `centre` before the four band workers run.
template <class Worker>
bool stretchAlong(EffectRecord** record, PPixHand source, PPixHand destination,
                  const RECT* bounds, int length, float scale, int centre, Worker worker) {
    const ResampleWindow w = resampleWindow(length, scale);
    return launchSourceToDestinationInBounds(record, source, destination, bounds, worker,
                                     windowStart(length, w.visible, centre), w.step);
}

}  // namespace

// Stretches along x over the frame's width, bounds->right.
bool stretchX(EffectRecord** record, PPixHand source, PPixHand destination, const RECT* bounds,
              PrPixelFormat, float scale, int centre) {
    return stretchAlong(record, source, destination, bounds, bounds->right, scale, centre,
                        stretchXBand);
}

// Stretches along y over the frame's height, bounds->bottom.
bool stretchY(EffectRecord** record, PPixHand source, PPixHand destination, const RECT* bounds,
              PrPixelFormat, float scale, int centre) {
    return stretchAlong(record, source, destination, bounds, bounds->bottom, scale, centre,
                        stretchYBand);
}

namespace {

// Pass and Stretch match the box passes and stretchX/stretchY, so stretchClip can serve either
// axis.
typedef bool (*Pass)(EffectRecord**, PPixHand, PPixHand, const RECT*, PrPixelFormat, int);
typedef bool (*Stretch)(EffectRecord**, PPixHand, PPixHand, const RECT*, PrPixelFormat, float, int);

// Order matters: the subcolour writes `work`, the blur reads `work` into `scratch`, the stretch
// reads `scratch` back into `work`, so the two buffers must differ and `work` ends with the
// result; && stops at the first failure.
bool stretchClip(EffectRecord** record, PPixHand source, PPixHand work, PPixHand scratch,
                 const RECT* bounds, float e, int blurLength, int packedZoom, int32_t color,
                 Pass pass, Stretch stretch) {
    // Low byte of packZoom's value; zoom is held to 0..250, so it fits.
    const int zoom = packedZoom & 0xFF;
    // E.g. centre -20, zoom 85: packed -5035; & 0xFF gives 85, and (-5035 - 85) >> 8 gives -20.
    const int centre = (packedZoom - zoom) >> 8;
    // This chain serves the float path only, so the format is fixed here.
    const PrPixelFormat format = PixelFormatBgraFloat;
    // The scale is rebuilt from e and zoom by the same formula stretchFrame uses.
    return alphaSubcolor(record, source, work, bounds, format, color) &&
           pass(record, work, scratch, bounds, format, passLength(blurLength, 3)) &&
           stretch(record, scratch, work, bounds, format, (e + e) * float(zoom) / 100.0f + 1.0f, centre);
}

}  // namespace

bool stretchClipX(EffectRecord** record, PPixHand source, PPixHand work, PPixHand scratch,
                  const RECT* bounds, float e, int blurLength, int packedZoom, int32_t color) {
    return stretchClip(record, source, work, scratch, bounds, e, blurLength, packedZoom, color,
                       boxPassHorizontal, stretchX);
}

bool stretchClipY(EffectRecord** record, PPixHand source, PPixHand work, PPixHand scratch,
                  const RECT* bounds, float e, int blurLength, int packedZoom, int32_t color) {
    return stretchClip(record, source, work, scratch, bounds, e, blurLength, packedZoom, color,
                       boxPassVertical, stretchY);
}
