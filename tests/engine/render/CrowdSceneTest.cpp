/*
 * Loads a crowded scene and compares captured frames by rows to check batching, clipping,
 * scrolling and marching. Time moves only through Advance, so two captures without it between them
 * may differ only by what the test changed.
 */
#include "engine/render/Atlas.h"
#include "engine/render/Graphics.h"
#include "engine/render/ModelRenderer.h"
#include "engine/ui/ScrollView.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using CrowdSceneTest = tests::EngineTest;

/// How many pixels differ within a band of rows, counted from the top.
int CountChanges(const Picture& a, const Picture& b, int firstRow, int lastRow) {
    int changes = 0;
    // Three bytes make a pixel, and lastRow is included. Both pictures must have the same size.
    for (int pixel = firstRow * a.width; pixel < (lastRow + 1) * a.width; ++pixel)
        changes += !std::equal(&a.rgb[pixel * 3], &a.rgb[pixel * 3] + 3, &b.rgb[pixel * 3]);
    return changes;
}

// To look at it: build/preview --data-dir tests/data --scene Crowd --at 2
TEST_F(CrowdSceneTest, ABusyFrameIsCompleteAndTakesFewDrawCalls) {
    constexpr int kBlueArmyTop = 440, kAboveList = 740, kLastRow = 1023;
    Scene::Load("Crowd");
    Advance(2);
    EXPECT_EQ(Scene::FindComponents<ModelRenderer>().size(), 400u + 1);
    EXPECT_EQ(Atlas::PageCount(), 0) << "an undrawn run rasterises nothing";

    Graphics graphics({.visible = false});
    const Picture first = graphics.Capture();
    EXPECT_LE(graphics.LastFrame().drawCalls, 60);
    // A low call count alone could mean that figures were left out; the triangle count rules that
    // out.
    EXPECT_GT(graphics.LastFrame().triangles, 400 * 60);
    EXPECT_EQ(CountChanges(first, graphics.Capture(), 0, kLastRow), 0) << "drawing changes nothing";

    Scene::Require("Scroll")->GetComponent<ScrollView>()->SetOffset({0, 70});
    const Picture scrolled = graphics.Capture();
    EXPECT_EQ(CountChanges(first, scrolled, 0, kAboveList), 0) << "the list is clipped";
    EXPECT_GT(CountChanges(first, scrolled, kAboveList, kLastRow), 10'000);

    Advance(0.15);
    // Compared with the scrolled frame, so the list's shift does not count as marching.
    EXPECT_GT(CountChanges(scrolled, graphics.Capture(), kBlueArmyTop, kAboveList), 10'000) << "the figures march";
}

}  // namespace
}  // namespace engine
