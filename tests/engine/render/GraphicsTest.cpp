/*
 * Draws small scenes into a hidden window and compares single pixels, draw call counts and buffer
 * sizes with expected values. SetUpRun prepares the screen, the Block model, two unlit materials
 * and the camera, and must run again after RestartEngine. ColorsAt captures a new frame each time,
 * and LastFrame then tells of that frame, so draw calls are checked after colours.
 */
#include "engine/render/Graphics.h"

#include <functional>
#include <set>

#include <GLES3/gl3.h>

#include "engine/core/Application.h"
#include "engine/core/Format.h"
#include "engine/core/Resources.h"
#include "engine/render/Batch.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/ModelRenderer.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

/// Stands in for a canvas, or for a blended thing of the world.
struct Painted : Renderer {
    Pass GetPass() const override { return pass; }
    void Draw(Batch& batch) override { paint(batch); }

    // Runs at every capture, so whatever it holds by reference must outlive the last one.
    std::function<void(Batch&)> paint;
    Pass pass = Pass::Canvas;
};

/// A camera shows x and y from 0 to 100 on as many pixels.
class GraphicsTest : public tests::EngineTest {
protected:
    GraphicsTest() { SetUpRun(); }

    void SetUpRun() {
        Screen::SetSize(100, 100);
        // The team box spans 10 to either side, and the fixed green one touches it from x 10 to
        // 20, which marks the right-hand side.
        Resources::Override("models/Block.json", R"({"shapes": [{"box": [20, 20, 2], "color": "team"},
            {"box": [10, 10, 2], "at": [15, 0, 0], "color": "#00FF00"}]})");
        Resources::Override("materials/Red.json", R"({"shader": "Unlit", "color": "#FF0000"})");
        Resources::Override("materials/Blue.json", R"({"shader": "Unlit", "color": "#0000FF"})");
        camera_ = Build(R"({"position": [50, 50, -100], "Camera": {"orthographic": true, "orthographicSize": 50}})")
                      ->GetComponent<Camera>();
    }

    SceneObject* AddBlock(std::string_view material, Vec3 position) {
        SceneObject* block = Build(Format(R"({{"ModelRenderer": {{"model": "Block", "material": "{0}"}}}})", material));
        block->SetPosition(position);
        return block;
    }
    void Paint(std::function<void(Batch&)> paint, Renderer::Pass pass = Renderer::Pass::Canvas) {
        Painted* painted = Scene::Create("Canvas")->AddComponent<Painted>();
        painted->paint = std::move(paint);
        painted->pass = pass;
    }

    /// The colours at the points, as "RRGGBB RRGGBB ...".
    std::string ColorsAt(std::initializer_list<glm::ivec2> points) {
        const Picture picture = graphics_.Capture();
        std::string colors;
        for (const glm::ivec2 point : points) {
            // Points count y from the bottom, picture rows from the top: in 100 rows, y 25 is row
            // 74.
            const std::uint8_t* pixel = &picture.rgb[((picture.height - 1 - point.y) * picture.width + point.x) * 3];
            colors += Format("{0:02X}{1:02X}{2:02X} ", pixel[0], pixel[1], pixel[2]);
        }
        return std::string(Trim(colors));
    }

    Graphics graphics_{{.visible = false}};
    Ref<Camera> camera_;
};

TEST_F(GraphicsTest, MaterialsColourTeamFacesAndNearModelsHideFarOnes) {
    AddBlock("Red", {20, 20, 0});
    AddBlock("Blue", {20, 30, 10});
    AddBlock("Blue", {70, 70, 0})->SetLocalScale({-1, 1, 1});
    // At (20, 25) the blocks overlap and the red one, at z 0, is nearer than the blue at z 10. The
    // third block's negative scale puts its green box on the left, at x 50 to 60, and its faces
    // must still be drawn.
    EXPECT_EQ(ColorsAt({{20, 25}, {20, 35}, {35, 20}, {55, 70}, {85, 70}}), "FF0000 0000FF 00FF00 00FF00 000000");
    EXPECT_EQ(graphics_.LastFrame().drawCalls, 1);
    // The material is shared by name, so both blue blocks turn yellow.
    Material::Require("Blue").SetColor({1, 1, 0});
    EXPECT_EQ(ColorsAt({{20, 35}, {70, 70}}), "FFFF00 FFFF00");
}

TEST_F(GraphicsTest, CamerasStackByDepthAndSeeOnlyTheirLayers) {
    AddBlock("Red", {20, 20, 0});
    AddBlock("Blue", {20, 30, 10})->SetLayer(Layers::kUi);
    Camera* over = Build(R"({"Camera": {"depth": 1, "clear": "depth", "layers": ["UI"]}})")->GetComponent<Camera>();
    over->CopyViewFrom(*camera_);
    camera_->layers = LayerMask::Of({"Default"});
    // The blue block lies behind the red one, but its camera draws later and clears only depth, so
    // blue wins at (20, 25).
    EXPECT_EQ(ColorsAt({{20, 15}, {20, 25}}), "FF0000 0000FF");
    over->depth = -1;
    // Now drawn first, the blue block is wiped by the other camera's clearing.
    EXPECT_EQ(ColorsAt({{20, 25}, {20, 35}}), "FF0000 000000");

    camera_->background = {1, 1, 1};
    camera_->viewport.x = 0.2f;
    // The view moves 20 pixels right, and the strip left of it takes the background too.
    EXPECT_EQ(ColorsAt({{40, 20}, {5, 20}}), "FF0000 FFFFFF");
}

TEST_F(GraphicsTest, AModelComesBeforeTheCanvasOnceItIsOnTheUiLayer) {
    SceneObject* coin = AddBlock("Red", {50, 50, 30});
    Paint([](Batch& batch) { batch.AddRect({0, 0, 100, 100}, {}); });
    EXPECT_EQ(ColorsAt({{50, 50}}), "FFFFFF");
    coin->SetLayer(Layers::kUi);
    EXPECT_EQ(ColorsAt({{50, 50}}), "FF0000");
}

TEST_F(GraphicsTest, FogSwallowsFarThingsOnlyForCamerasThatAskForIt) {
    AddBlock("Red", {20, 20, 0});
    AddBlock("Red", {20, 70, 300});
    Lighting::Current().fogColor = {0, 1, 1};
    EXPECT_EQ(ColorsAt({{20, 20}, {20, 70}, {90, 90}}), "FF0000 FF0000 000000");
    camera_->fog = true;
    // The second block is 400 units from the camera and vanishes entirely; even the empty
    // background takes the fog colour.
    EXPECT_EQ(ColorsAt({{20, 20}, {20, 70}, {90, 90}}), "FF0000 00FFFF 00FFFF");
}

TEST_F(GraphicsTest, ClipGrayHoleAndAddedLightShareOneDrawCall) {
    const Material hole = Material::FromShader("Custom/UI-Hole");
    hole.SetVector("_Center", {10, 10, 0, 0});
    hole.SetFloat("_SliderX", 5);
    hole.SetFloat("_SliderY", 2);
    Paint([&](Batch& batch) {
        // Rectangles are given in pixels, but the hole is measured in canvas units. The centre 10,
        // 10 becomes 50 + 2 * 10 = 70 and the half sizes 5 and 2 become 10 and 4, so the hole
        // spans x 60 to 80 and y 66 to 74.
        batch.SetCanvas(ComposeMatrix({50, 50, 0}, {}, Vec3{2}));
        batch.SetMaterial(hole);
        batch.AddRect({0, 0, 100, 100}, {0, 0, 1});
        batch.SetClip(Rect{10, 10, 20, 20});
        batch.SetMaterial(Material::FromShader("Custom/UI-Gray"));
        batch.AddRect({0, 0, 20, 100}, {1, 0, 0});
        batch.SetMaterial(Material::FromShader("Additive"));
        batch.AddRect({20, 0, 80, 100}, {1, 0, 0});
    });
    EXPECT_EQ(ColorsAt({{61, 67}, {78, 73}, {58, 70}, {70, 75}}), "000000 000000 0000FF 0000FF");
    // Pure red has a luma of 0.299 * 255 = 76, or 4C; added red over blue gives FF00FF. The last
    // two points lie just outside the clip, which ends at 30.
    EXPECT_EQ(ColorsAt({{15, 20}, {25, 20}, {15, 31}, {31, 20}}), "4C4C4C FF00FF 0000FF 0000FF");
    EXPECT_EQ(graphics_.LastFrame().drawCalls, 1);
}

TEST_F(GraphicsTest, SpritesStandUprightWithCleanEdgesInEveryRun) {
    for (const std::string top : {"FF0000", "00FF00"}) {
        Resources::Override("sprites/Flag.svg", Format(R"(<svg width="30" height="20">
            <rect width="30" height="10" fill="#{0}"/><rect y="10" width="15" height="10" fill="#0000FF"/></svg>)",
                                                       top));
        Build(R"({"position": [50, 50, 0], "SpriteRenderer": {"sprite": "Flag", "size": 100}})");
        // The coloured half of the file is its top and must show at y 99. The second run reuses
        // the name Flag with another colour, so a picture kept from the first would be seen.
        EXPECT_EQ(ColorsAt({{0, 99}, {99, 99}, {0, 0}, {99, 0}}), top + " " + top + " 0000FF 000000");
        RestartEngine();
        SetUpRun();
    }
}

TEST_F(GraphicsTest, DrawCallsShowTheirOwnVerticesAndTheBufferKeepsItsStorageAsFramesChangeSize) {
    // Each frame moves the square and changes its colour, so that vertices left from an earlier frame would show.
    const Rect spots[] = {{60, 60, 20, 20}, {60, 10, 20, 20}};
    // Two places and three colours repeat together only after six frames, so neighbouring frames
    // differ in both.
    const std::pair<Color, const char*> colors[] = {
        {{1, 0, 0}, "FF0000"}, {{0, 1, 0}, "00FF00"}, {{1, 1, 1}, "FFFFFF"}};
    int frame = 0;
    int hidden = 0;
    // The canvas and the world's blended things make two draw calls, the world's taking the later vertices.
    Paint([](Batch& batch) { batch.AddRect({10, 10, 20, 20}, {0, 0, 1}); });
    Paint(
        [&](Batch& batch) {
            const Rect& spot = spots[frame % 2];
            // Covered by the square, which comes last: their number changes from frame to frame.
            for (int rect = 0; rect < hidden; ++rect) batch.AddRect({spot.x + 5, spot.y + 5, 10, 10}, {1, 0, 1});
            batch.AddRect(spot, colors[frame % 3].first);
        },
        Renderer::Pass::Blended);
    std::set<GLint> sizes;
    for (const int count : {0, 3000, 7, 1500, 1, 2999, 40}) {
        hidden = count;
        const glm::ivec2 here = frame % 2 == 0 ? glm::ivec2{70, 70} : glm::ivec2{70, 20};
        const glm::ivec2 there = frame % 2 == 0 ? glm::ivec2{70, 20} : glm::ivec2{70, 70};
        EXPECT_EQ(ColorsAt({{20, 20}, here, there, {50, 50}}),
                  Format("0000FF {0} 000000 000000", colors[frame % 3].second))
            << count;
        EXPECT_EQ(graphics_.LastFrame().drawCalls, 2);
        // The buffer of the last draw call, whose size changes.
        GLint buffer = 0, size = 0;
        // Reads the binding that the last draw left behind, so nothing may draw between the
        // capture and this.
        glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &buffer);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        glGetBufferParameteriv(GL_ARRAY_BUFFER, GL_BUFFER_SIZE, &size);
        sizes.insert(size);
        ++frame;
    }
    // Storage of a new size for each draw call of each frame made the window's memory grow for as long as it drew.
    EXPECT_LE(sizes.size(), 2u);
}

TEST_F(GraphicsTest, WindowPointsBecomeScreenPointsAndBadFilesAreReported) {
    // y turns over against a height of 1024: 1024 - 24 = 1000.
    EXPECT_EQ(graphics_.WindowToScreen({10, 24}), Vec2(10, 1000));
    EXPECT_THROW(graphics_.SavePng(saveDir_.Path() + "/no/such/folder.png"), GraphicsError);
}

}  // namespace
}  // namespace engine
