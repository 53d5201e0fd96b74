#include "rays_passes.h"

#include "rays_shaders.h"

#include <string>

const PassProgram raysPrograms[raysPassCount] = {
    {&raysPass1Vertex, &raysPass1Fragment, 400020},
    {&raysPass2Vertex, &raysPass2Fragment, 400010},
};

namespace {

// Both passes draw the quad white along the target's first row and black along its last.
PassDrawState raysDrawState(bool blendingOff) {
    PassDrawState state;
    state.vertexColors = true;
    state.blendingOffAfter = blendingOff;
    return state;
}

// The uniforms of both passes, set by name in each pass's order.
void setRaysUniform(ShaderPass& p, const RaysUniforms& u, const char* name, GLuint first, GLuint second) {
    const std::string n = name;
    if (n == "time") p.uniform("time", u.time);
    else if (n == "resolution") p.uniform("resolution", u.resolution.x, u.resolution.y);
    else if (n == "border") p.uniform("border", u.border);
    else if (n == "master") p.uniform("master", u.master);
    else if (n == "screenratio") p.uniform("screenratio", u.screenratio);
    else if (n == "aspectratio") p.uniform("aspectratio", u.aspectratio);
    else if (n == "beginpoint") p.uniform("beginpoint", u.beginpoint.x, u.beginpoint.y);
    else if (n == "endpoint") p.uniform("endpoint", u.endpoint.x, u.endpoint.y);
    else if (n == "bluramount1") p.uniform("bluramount1", u.bluramount1);
    else if (n == "bluramount2") p.uniform("bluramount2", u.bluramount2);
    else if (n == "glowcolor") p.uniform("glowcolor", u.glowcolor[0], u.glowcolor[1], u.glowcolor[2], u.glowcolor[3]);
    else if (n == "tex1") p.sampler("tex1", 1, second);
    else if (n == "tex0") p.sampler("tex0", 0, first);
    else if (n == "blend") p.uniform("blend", u.blend);
}

const char* const pass1Order[] = {"time", "resolution", "border", "master", "screenratio",
                                  "aspectratio", "beginpoint", "endpoint", "bluramount1",
                                  "bluramount2", "glowcolor", "tex1", "tex0", "blend"};
const char* const pass2Order[] = {"time", "resolution", "border", "master", "glowcolor",
                                  "screenratio", "aspectratio", "beginpoint", "endpoint",
                                  "bluramount1", "bluramount2", "tex1", "tex0", "blend"};

}  // namespace

int32_t RaysPassObject::draw(RaysPass which, int32_t flags, GLuint first, GLuint second, GLuint target,
                             int32_t width, int32_t height, float pixelAspect, float progress, float a,
                             float l, float e, int32_t glowColor, float f) {
    const RaysUniforms u = raysUniforms(width, height, pixelAspect, progress, a, l, e, glowColor, f);
    const char* const* order = which == raysPass1 ? pass1Order : pass2Order;
    return run(flags, programs_[which], target, width, height, [&](ShaderPass& p) {
        for (int i = 0; i < 14; ++i) setRaysUniform(p, u, order[i], first, second);
    }, raysDrawState(which == raysPass1));
}

int32_t RaysPassObject::pass1(int32_t flags, GLuint first, GLuint second, GLuint target, int32_t width,
                              int32_t height, float pixelAspect, float progress, float a, float l,
                              float e, int32_t glowColor, float f) {
    return draw(raysPass1, flags, first, second, target, width, height, pixelAspect, progress, a, l,
                e, glowColor, f);
}

int32_t RaysPassObject::pass2(int32_t flags, GLuint first, GLuint second, GLuint target, int32_t width,
                              int32_t height, float pixelAspect, float progress, float a, float l,
                              float e, int32_t glowColor, float f) {
    return draw(raysPass2, flags, first, second, target, width, height, pixelAspect, progress, a, l,
                e, glowColor, f);
}
