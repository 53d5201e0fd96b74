// Chroma Leaks frames through the built library and the substitute host.
#include "leaks_fixture.h"

using namespace subhost;
using namespace leaks;

namespace {

TEST(ChromaLeaksRender, Look) {
    Plugin plugin(leaksLibrary());
    ASSERT_TRUE(plugin.loaded()) << plugin.error();
    for (int p : {0, 25, 50, 75, 100}) {
        LeaksFrame f(480, 270, PixelFormatBgra8);
        f.host.setProgress(p, 100);
        EXPECT_EQ(0, plugin.call(selectorExecute, f.host));
        savePng(f.output, "look_" + std::to_string(p) + ".png");
    }
}

}  // namespace
