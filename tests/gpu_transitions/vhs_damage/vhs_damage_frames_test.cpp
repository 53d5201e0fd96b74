// VHS Damage frames through the built library: the defaults file's words outside their
// ranges, clean ends even where the damage is strongest or a stored ramp length reaches past
// the transition, and a sweep whose damage builds to the cut and fades after it without a
// jump anywhere else.
#include "gpu_bed.h"

#include <gtest/gtest.h>

#include <climits>

using namespace gpubed;

namespace {

TEST(VhsDamageRecord, DefaultsFileWordsOutsideTheirRanges) {
    const struct { int word; int32_t stored, loaded; } cases[] = {
        {5, 101, 15}, {5, 100, 100}, {1, -1, 100}, {0, 101, 50}, {3, 1000, 65},
        {4, 250, 250}, {4, -7, -7}, {4, INT_MIN, INT_MIN}, {8, INT_MIN, 50}, {6, 0, 0}};
    int minor = 0;
    for (const auto& c : cases)
        EXPECT_EQ(c.loaded, loadedWord(1701, ++minor, c.word, c.stored)) << c.word << " " << c.stored;
}

TEST(VhsDamageLook, EndsCleanAtTheStrongestDamage) {
    expectEndsKeptAndMiddleMoved({100, 100, 100, 100, 100, 100, 100, 100, 100, -1, -1, -1, -1});
    // A ramp length kept unchecked from a defaults file would have reached past both ends.
    expectEndsKeptAndMiddleMoved({0, 0, 100, 100, 250, 100, 100, 100, 100, -1, -1, -1, -1});
}

// At the default settings the damage spans progress 0.27 .. 0.73 (frames 13 .. 35 of 48):
// outside it the frames are the clips exactly; inside it the damage grows frame by frame up
// to the cut, after which the incoming picture, rolled down, settles back into place. The
// cut is the one step larger than every other.
TEST(VhsDamageLook, DamageBuildsToTheCutAndFadesWithoutAJump) {
    GpuHost g;
    Frames f(80, 45, PixelFormatBgra8);
    subhost::HostFrame previous(80, 45, PixelFormatBgra8);
    previous.copyPixelsFrom(f.outgoing);
    const int count = 48, cut = 24;
    float damage[count + 1], step[count + 1];
    for (int i = 0; i <= count; ++i) {
        ASSERT_EQ(0, g.render(f, i, count));
        damage[i] = meanDifference(f.output, i < cut ? f.outgoing : f.incoming);
        step[i] = meanDifference(f.output, previous);
        previous.copyPixelsFrom(f.output);
    }
    for (int i = 0; i <= count; ++i) {
        if (i <= 12 || i >= 36) {
            EXPECT_EQ(0.0f, damage[i]) << i;
        }
    }
    for (int i = 14; i < cut; ++i) EXPECT_GE(damage[i], damage[i - 1] - 0.005f) << i;
    EXPECT_GT(damage[cut - 1], 0.1f);
    EXPECT_GT(damage[cut], 0.3f);
    for (int i = 29; i <= 36; ++i) EXPECT_LE(damage[i], damage[i - 1] + 0.005f) << i;
    for (int i = 1; i <= count; ++i)
        if (i != cut) {
            EXPECT_LT(step[i], 0.2f) << i;
            EXPECT_GT(step[cut], 1.5f * step[i]) << i;
        }
}

}  // namespace
