// Failure codes of a GPU frame and the error picture that shows them. A GPU frame never
// reports a failure to the host: the render thread paints the picture with the code of the
// failing step into the output frame instead.
#pragma once

#include "gpu_job.h"

#include <cstdint>

namespace gpufx {

// Six-digit codes; 0 is success. Where a GL call failed, the value of glGetError is added
// to the step's base.
typedef int32_t RenderErrorCode;

enum : RenderErrorCode {
    codeNone = 0,
    codeRenderThreadNotStarted = 500001,  // the render thread could not be started
    codeNoWindow = 500002,
    codeNoDeviceContext = 500003,
    codeNoPixelFormat = 500004,
    codeSetPixelFormatFailed = 500005,
    codeNoRenderingContext = 500006,
    codeMakeCurrentFailed = 500007,
    codeGlVersionBase = 800000,           // + trunc(version x 100), below 2.1
    codeMissingEntryPointBase = 900000,   // + position (1..111) of a called function missing
    codeNoFramebufferExtension = 900211,
    codeRenderbufferGenBase = 210000,
    codeRenderbufferBindBase = 220000,
    codeRenderbufferStorageBase = 230000,
    codeFramebufferGenBase = 240000,
    codeFramebufferBindBase = 250000,
    codeFramebufferAttachBase = 260000,
    codeFramebufferIncompleteBase = 400000,
    codeUploadBase = 310000,
    codeReadBackBase = 330000,
    codeFramebufferUnbindBase = 280000,   // checked release (TransitionRender::checksFloatRelease)
    codeFramebufferDeleteBase = 290000,
    codeLargestShown = 999999,
};

// The picture: red, with a yellow band of 16 rows across the middle holding "ERROR" and the
// code as six digits. Codes above 999999 show as 999999 and codes below 0 as 000000. Only
// `outputRowBytes`, `width`, `height` and `outputPixels` of the job are read; glyphs that do
// not fit a small frame are clipped at its edges, nothing is written outside it.
void paintErrorFrame8(MyThreadInData job, int code);
void paintErrorFrameFloat(MyThreadInData job, int code);

// The six digits the picture shows for a code.
void errorDigits(int code, int digits[6]);

}  // namespace gpufx
