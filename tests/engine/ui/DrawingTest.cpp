/*
 * Draws into a hidden window, reads the picture back and compares single pixels as hex colours.
 * Places are in canvas units from the centre, and a rectangle without a given size is 100 square,
 * so its edges lie at 50 on either side.
 */
#include "engine/core/Format.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Graphic.h"
#include "tests/support/UiTest.h"

using namespace engine;

namespace {

/// The lower left half of its rectangle.
struct Wedge : Graphic {
    void BuildMesh(UiMesh& mesh) const override {
        const Rect area = Rectangle()->LocalRect();
        // The corners are fractions of the rectangle: a 100 square around the centre gives (-50,
        // -50), (50, -50) and (-50, 50).
        for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}})
            mesh.AddVertex(area.Min() + area.Size() * corner, GetColor());
        mesh.AddTriangle(0, 1, 2);
    }
};

class DrawingTest : public tests::UiTest {
protected:
    /// The colours at the places, as "RRGGBB RRGGBB ...".
    std::string ColorsAt(std::initializer_list<Vec2> places) {
        const Picture picture = graphics_.Capture();
        std::string colors;
        for (const Vec2 place : places) {
            const glm::ivec2 point{OnScreen(place)};
            // The picture's rows run from the top and the point's y from the bottom, so y = 0
            // reads the last row; a pixel takes three bytes.
            const std::uint8_t* pixel = &picture.rgb[((picture.height - 1 - point.y) * picture.width + point.x) * 3];
            colors += Format("{0:02X}{1:02X}{2:02X} ", pixel[0], pixel[1], pixel[2]);
        }
        return std::string(Trim(colors));
    }

    Graphics graphics_{{.visible = false}};
};

TEST_F(DrawingTest, FillsClipsFadesAndTextShareOneDrawCall) {
    Add(R"({"UiRect": {"at": [0, 400]}, "Image": {"fill": "radial", "fillAmount": 0.3}})");
    Add(R"({"UiRect": {"at": [0, 200]}, "Image": {"fill": "right", "fillAmount": 0.3}})");
    Add(R"({"UiRect": {"clip": true}, "CanvasGroup": {"alpha": 0.2}, "children": [{"name": "A", "UiRect": {"size": 200}, "Image": {}}]})");
    Add(R"({"UiRect": {"at": [0, -300], "size": 300},
        "Label": {"text": "<color=#00FF00>I</color>", "size": 200, "outline": 20, "outlineColor": "#FF0000"}})");

    // A radial fill of 0.3 covers 108 degrees clockwise from the top: the first two points lie at
    // 45 and about 99 degrees, the others at 135 and 315.
    EXPECT_EQ(ColorsAt({{30, 430}, {30, 395}, {30, 370}, {-30, 430}}), "FFFFFF FFFFFF 000000 000000");
    // 0.3 of 100 units from the right reaches from 50 to 20. The alpha of 0.2 gives 51, hex 33,
    // and the clip cuts the 200 wide child at 50.
    EXPECT_EQ(ColorsAt({{30, 200}, {10, 200}, {40, 0}, {60, 0}}), "FFFFFF 000000 333333 000000");
    EXPECT_EQ(ColorsAt({{0, -300}, {26, -300}, {50, -300}}), "00FF00 FF0000 000000");
    EXPECT_EQ(graphics_.LastFrame().drawCalls, 1);
}

TEST_F(DrawingTest, APressSinksTheFaceWithoutMovingIt) {
    Add(R"({"UiRect": {}, "Image": {"color": "#0000FF"}, "Button": {"sink": 20, "face": "Face", "pressedScale": 1, "pressedShade": 0.8},
        "children": [{"name": "Face", "Image": {}}]})");
    Press({0, 0});
    // 0.8 of 255 is 204, hex CC. The face is drawn 20 lower, from 30 down to -70, so the place at
    // 40 shows the button's own blue.
    EXPECT_EQ(ColorsAt({{0, 40}, {0, -60}}), "0000CC CCCCCC");
    EXPECT_EQ(Area("Face"), (Rect{-50, -50, 100, 100}));
    Lift();
    Advance(0.2);
    EXPECT_EQ(ColorsAt({{0, 40}, {0, -60}}), "FFFFFF 000000");
}

TEST_F(DrawingTest, AMeshOfItsOwnFollowsSizeAndColour) {
    auto* wedge = Add(R"({"UiRect": {}})")->AddComponent<Wedge>();
    EXPECT_EQ(ColorsAt({{-30, -30}, {30, 30}, {-80, -80}}), "FFFFFF 000000 000000");
    wedge->Rectangle()->SetSize({200, 200});
    EXPECT_EQ(ColorsAt({{-80, -80}}), "FFFFFF");
    wedge->SetColor({1, 0, 0, 1});
    EXPECT_EQ(ColorsAt({{-80, -80}}), "FF0000");
}

}  // namespace
