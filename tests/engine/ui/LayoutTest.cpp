/*
 * Builds rectangles from JSON and compares their areas, in units from the centre of the canvas,
 * with fixed numbers. The canvas is 720 by 1280 at the start, so its edges lie at 360 and 640 on
 * either side. After a change to the screen or to the children of a layout, the tests call Step or
 * Layout::ArrangeNow before they read the areas.
 */
#include "engine/ui/Layout.h"

#include "engine/core/Application.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "tests/support/UiTest.h"

using namespace engine;

namespace {

using LayoutTest = tests::UiTest;

TEST_F(LayoutTest, AnchorsPlaceRectangles) {
    // Four margins count left, top, right, bottom: [10, 20, 30, 40] starts at x = -360 + 10 and y
    // = -640 + 40 and leaves 680 by 1220. Four anchor numbers are fractions of the parent, the
    // lower left corner first.
    const std::pair<std::string_view, Rect> cases[] = {
        {R"("size": [200, 80])", {-100, -40, 200, 80}},
        {R"("anchor": "top-left", "at": [20, -30])", {-340, 510, 100, 100}},
        {R"("anchor": "bottom-right", "margins": [10, 20])", {250, -620, 100, 100}},
        {R"("anchor": "top", "pivot": "center")", {-50, 590, 100, 100}},
        {R"("anchor": "stretch", "margins": [10, 20, 30, 40])", {-350, -600, 680, 1220}},
        {R"("anchor": "stretch-top", "size": [0, 80], "margins": [30, 10])", {-330, 550, 660, 80}},
        {R"("anchor": "stretch-right", "size": 60)", {300, -640, 60, 1280}},
        {R"("anchor": [0.5, 0, 1, 0.25])", {0, -640, 360, 320}},
    };
    for (const auto& [fields, area] : cases)
        EXPECT_EQ(Area(Add("{\"UiRect\": {" + std::string(fields) + "}}")), area) << fields;
}

TEST_F(LayoutTest, ATallerScreenMovesEvenHiddenRectanglesBehindPlainObjects) {
    Add(R"({"active": false, "children": [{"name": "Fill", "Image": {}, "children": [
        {"name": "Top", "UiRect": {"anchor": "top", "at": [0, -10]}}]}]})");
    // The width stays 720 units, so the height becomes 720 * 1050 / 450 = 1680 and the edges move
    // to 840.
    Screen::SetSize(450, 1050);
    Step();

    EXPECT_EQ(Area("Fill"), (Rect{-360, -840, 720, 1680}));
    EXPECT_EQ(Area("Top"), (Rect{-50, 730, 100, 100}));
    EXPECT_NEAR(RectOf("Fill")->WorldCorners()[1].y, 100, 1e-3);
    EXPECT_NEAR(RectOf("Fill")->LocalToScreen({360, 840}).x, 450, 1e-2);
}

TEST_F(LayoutTest, AnchoredPositionFollowsTweensAndNewParents) {
    SceneObject* made = Build(R"({"UiRect": {"anchor": "top", "at": [0, -10]}})");
    made->SetParent(canvas_, Keep::Local);
    // The anchor lies at the top edge, 640, and 10 below it is 630. In the same way the tween to
    // 500 reads as -140 from the anchor.
    EXPECT_EQ(made->LocalPosition().y, 630);

    Tweens::LocalMoveY(made, 500, 0.2f);
    Advance(0.3);
    EXPECT_EQ(UiRect::Of(made)->AnchoredPosition(), Vec2(0, -140));

    const Rect before = Area(made);
    made->SetParent(Add(R"({"UiRect": {"anchor": "left"}})"));
    EXPECT_EQ(Area(made), before);
}

TEST_F(LayoutTest, AWorldPointIsFoundOnARotatedAndScaledRectangle) {
    const auto* camera =
        Build(R"({"position": [0, 20, -20], "rotation": [45, 0, 0], "Camera": {}})")->GetComponent<Camera>();
    const UiRect* rect = UiRect::Of(Add(R"({"rotation": [0, 40, 30], "scale": 2, "UiRect": {"at": [50, 70]}})"));
    const Vec3 point{3, 0, 5};

    // The way through the rectangle and back to the screen has to meet the camera's direct
    // projection of the point.
    const Vec2 onScreen = rect->LocalToScreen(rect->WorldToLocal(point, camera));
    EXPECT_LT(glm::distance(onScreen, Vec2{camera->WorldToScreen(point)}), 0.05f);
}

TEST_F(LayoutTest, NestedLayoutsFollowTheirChildren) {
    SceneObject* column = Add(R"({"UiRect": {"anchor": "top", "size": [400, 0]},
        "ColumnLayout": {"spacing": 10, "padding": 5, "fit": "height", "align": "top-left"}, "children": [
        {"name": "Back", "UiRect": {"anchor": "stretch", "ignoreLayout": true}},
        {"name": "Grid", "UiRect": {}, "GridLayout": {"columns": 2, "cell": [60, 40], "spacing": 4, "fit": "both"},
         "children": [{"name": "A", "UiRect": {}}, {"name": "B", "UiRect": {}}]},
        {"name": "Last", "UiRect": {"pivot": "bottom-right"}}]})");
    Step();
    // Inside the padding the grid starts at x = -195 and y = 635; B stands 60 + 4 to the right,
    // with its lower edge 40 below. Last follows after a gap of 10, from 585 to 485.
    EXPECT_EQ(Area("B"), (Rect{-131, 595, 60, 40}));
    EXPECT_EQ(Area("Last"), (Rect{-195, 485, 100, 100}));

    SceneObject* third = Scene::Require("A")->Clone(column->Find("Grid"));
    Step();
    EXPECT_EQ(Area(third), (Rect{-195, 551, 60, 40}));
    // 5 + 84 + 10 + 100 + 5 = 204: the second grid row adds 44, and Back follows the column's
    // height without adding to it.
    EXPECT_EQ(Area("Back"), (Rect{-200, 436, 400, 204}));

    column->Find("Last")->SetSiblingIndex(0);
    Step();
    EXPECT_EQ(Area("Last").y, 535);

    column->SetActive(false);
    column->Find("Grid")->SetActive(false);
    // An inactive column is still arranged. The hidden grid counts neither its height nor a gap,
    // so 5 + 100 + 5 = 110 is left.
    Layout::ArrangeNow(column);
    EXPECT_EQ(Area("Back").height, 110);
}

TEST_F(LayoutTest, ARowStaysCentredAroundALabelThatGrows) {
    Add(R"({"RowLayout": {"spacing": 8}, "children": [
        {"name": "Icon", "UiRect": {"size": 40}}, {"name": "Price", "UiRect": {}, "Label": {"text": "5", "fit": "both"}}]})");
    Step();
    const float shortWidth = Area("Price").width;
    Get<Label>("Price")->SetText("55555");
    Step();

    EXPECT_NEAR(Area("Price").width, 5 * shortWidth, 3);
    EXPECT_NEAR(Area("Price").x, Area("Icon").Max().x + 8, 1);
    EXPECT_NEAR(Area("Icon").x, -Area("Price").Max().x, 1);
}

}  // namespace
