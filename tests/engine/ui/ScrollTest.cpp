/*
 * Drives scroll views and recycled lists with simulated fingers and the wheel, then reads offsets
 * and areas. A view is 400 high around the centre, so its edges lie at 200 and -200, and the
 * content of 1000 from AddView can scroll by 600. A drag loses about 30 units before it scrolls,
 * which is why 300 units of finger give an offset of 270.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecycledList.h"
#include "engine/ui/ScrollView.h"
#include "tests/support/UiTest.h"

using namespace engine;

namespace {

class ScrollTest : public tests::UiTest {
protected:
    /// 400 high, over a content of 1000 that is one large button.
    ScrollView* AddView(SceneObject* parent) {
        SceneObject* view =
            Build(R"({"UiRect": {"size": 400}, "ScrollView": {}, "children": [{"name": "Viewport", "children": [
            {"name": "Content", "UiRect": {"size": [400, 1000]}, "Image": {}, "Button": {}}]}]})",
                  parent);
        view->GetComponentInChildren<Button>()->onClick.Connect(canvas_, [this] { ++clicks_; });
        return view->GetComponent<ScrollView>();
    }
    /// 400 square, with 1000 items of 90 and gaps of 10.
    RecycledList* AddList(std::string_view scrollFields) {
        auto* list =
            Add(R"({"UiRect": {"size": 400}, "RecycledList": {"items": ["Row"], "spacing": 10}, "ScrollView": {)" +
                std::string(scrollFields) + R"(}, "children": [{"name": "Viewport", "children": [
            {"name": "Content", "children": [{"name": "Row", "UiRect": {"size": 90}, "Label": {}}]}]}]})")
                ->GetComponent<RecycledList>();
        list->Init(canvas_, 1000, [this, list](int index) {
            SceneObject* row = list->NewItem("Row");
            // The prefix is read when a row is filled, not at Init, so a changed prefix shows
            // after RefreshShown.
            row->GetComponent<Label>()->SetText(prefix_ + std::to_string(index));
            return row;
        });
        return list;
    }
    /// Comes to rest before lifting, so nothing glides.
    void Drag(Vec2 from, Vec2 to) {
        Press(from);
        Slide(to);
        Step(30);
        Lift();
    }

    int clicks_ = 0;
    std::string prefix_;
};

TEST_F(ScrollTest, ADragOnAButtonScrollsInsteadOfClicking) {
    ScrollView* view = AddView(canvas_);
    EXPECT_EQ(Area("Content").Max().y, 200);

    Drag({0, -150}, {30, 150});
    EXPECT_NEAR(view->Offset().y, 270, 1);
    EXPECT_EQ(Area("Content"), (Rect{-200, -530, 400, 1000}));
    EXPECT_EQ(clicks_, 0);

    Tap({0, 0});
    // The content now reaches up to 470, but the view ends at 200, so this tap clicks nothing.
    Tap({0, 300});
    EXPECT_EQ(clicks_, 1);
}

TEST_F(ScrollTest, ItGlidesOnAndSpringsBackFromItsEnds) {
    ScrollView* view = AddView(canvas_);
    Press({0, 150});
    Slide({0, -150});
    EXPECT_LT(view->Offset().y, -50);
    EXPECT_GT(view->Offset().y, -200);
    Lift();
    Advance(1);
    EXPECT_EQ(view->Offset().y, 0);

    Press({0, -150});
    Slide({0, 150}, 5);
    Lift();
    EXPECT_LT(view->Offset().y, 400);
    // At the lift the offset is below 400; the glide carries it on to the end at 600, where the
    // normalized position is 0.
    Advance(2);
    EXPECT_EQ(view->NormalizedPosition(), Vec2(0, 0));
}

TEST_F(ScrollTest, ALockedViewIgnoresThePlayerButNotTheGame) {
    ScrollView* view = AddView(canvas_);
    Input::FeedWheel(-1, OnScreen({0, 0}));
    Step();
    const float wheeled = view->Offset().y;
    EXPECT_GT(wheeled, 0);

    view->vertical = false;
    Drag({0, -150}, {0, 150});
    view->vertical = true;
    view->SetEnabled(false);
    Drag({0, -150}, {0, 150});
    EXPECT_EQ(view->Offset().y, wheeled);

    // The value that is not a number belongs to the axis that does not scroll, and leaves x at
    // -200. Half of 600 puts the lower edge at -800 + 300.
    view->SetNormalizedPosition({std::nanf(""), 0.5f});
    EXPECT_EQ(Area("Content"), (Rect{-200, -500, 400, 1000}));
    RectOf("Content")->SetSize({400, 450});
    // 450 units in a view of 400 leave 50 to scroll, so the offset of 300 is cut back and the
    // lower edges meet.
    EXPECT_EQ(Area("Content").y, -200);
}

TEST_F(ScrollTest, AnInnerViewPassesOnTheDragsThatItCannotUse) {
    ScrollView* outer = AddView(canvas_);
    ScrollView* inner = AddView(outer->Content()->Owner());
    inner->vertical = false;
    inner->horizontal = true;
    inner->Content()->SetSize({1000, 400});

    // The inner view sits in the middle of the outer content and covers y from -500 to -100, so a
    // drag that starts at -150 touches both.
    Drag({100, -150}, {-100, -140});
    EXPECT_GT(inner->Offset().x, 150);
    EXPECT_EQ(outer->Offset().y, 0);
    Drag({0, -150}, {10, 50});
    EXPECT_GT(outer->Offset().y, 150);
}

TEST_F(ScrollTest, AListReusesAFewRowsForAllItsItems) {
    RecycledList* list = AddList("");
    EXPECT_EQ(Area(list->ShownItem(1)), (Rect{-45, 10, 90, 90}));
    for (int i = 0; i < 5; ++i) Drag({150, -150}, {150, 150});

    EXPECT_FALSE(list->ShownItem(0));
    const Ref<SceneObject> row = list->ShownItem(15);
    ASSERT_TRUE(row);
    // Rows repeat every 100 units: item 15 starts at 200 - 1500, and five drags of 270 lift it by
    // 1350 to 50.
    EXPECT_EQ(Area(row).Max().y, 50);
    EXPECT_LE(Scene::Require("Content")->ChildCount(), 8);

    prefix_ = "new ";
    list->RefreshShown();
    EXPECT_EQ(row->GetComponent<Label>()->Text(), "new 15");

    list->SetItemCount(2);
    EXPECT_EQ(Scene::Require("Content")->GetComponentsInChildren<Label>().size(), 2u);
    EXPECT_EQ(Area(list->ShownItem(0)).Max().y, 200);
}

TEST_F(ScrollTest, AHorizontalListJumpsAsFarAsItsEndsAllow) {
    RecycledList* list = AddList(R"("horizontal": true, "vertical": false)");
    list->JumpTo(500, 20);
    EXPECT_EQ(Area(list->ShownItem(500)), (Rect{-220, -45, 90, 90}));
    // An index past either end stops where the content does, with the outermost item against the
    // edge of the view.
    list->JumpTo(5000);
    EXPECT_EQ(Area(list->ShownItem(999)).Max().x, 200);
    list->JumpTo(-1);
    EXPECT_EQ(Area(list->ShownItem(0)).x, -200);
}

}  // namespace
