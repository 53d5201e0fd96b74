#include "wipe_direction.h"

#include <gtest/gtest.h>

namespace gpubed {

void expectWipeComesInFromTheSideTheAnglePointsTo(
    GpuHost& g, const std::function<std::vector<int32_t>(int32_t, int32_t)>& words) {
    struct Case { int32_t angle, mode; float in[2], out[2]; } cases[] = {
        {270, 0, {0.0f, 0.5f}, {1.0f, 0.5f}},  // from the left
        {90, 0, {1.0f, 0.5f}, {0.0f, 0.5f}},
        {0, 0, {0.5f, 1.0f}, {0.5f, 0.0f}},    // from the top (row 0 is the bottom)
        {0, 1, {0.5f, 0.5f}, {0.0f, 0.0f}},    // from the centre out
        {0, 2, {0.0f, 1.0f}, {0.5f, 0.5f}},    // from the corners in
    };
    for (const Case& c : cases) {
        g.setWords(words(c.angle, c.mode));
        Frames f(64, 36, PixelFormatBgra8);
        f.outgoing.fillSolid(0, 0, 1, 1);  // red
        f.incoming.fillSolid(1, 0, 0, 1);  // blue
        ASSERT_EQ(0, g.render(f, 1, 2));
        float p[4], q[4];
        f.output.get(int(c.in[0] * 63), int(c.in[1] * 35), p);
        f.output.get(int(c.out[0] * 63), int(c.out[1] * 35), q);
        EXPECT_GT(p[0], 0.95f) << "angle " << c.angle << " mode " << c.mode;
        EXPECT_LT(q[0], 0.05f) << "angle " << c.angle << " mode " << c.mode;
    }
}

}  // namespace gpubed
