/*
 * Checks that a camera's point, ray and matrix conversions agree in both projections, how the view
 * adapts to the screen's shape, which camera counts as main and where the letterbox places the
 * picture. Changes to a camera's fields or to the screen size must show in the very next
 * conversion.
 */
#include "engine/render/Camera.h"

#include "engine/core/Application.h"
#include "engine/render/Graphics.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using CameraTest = tests::EngineTest;

TEST_F(CameraTest, ConversionsAgreeWithOneAnotherAndWithTheMatrices) {
    Camera* camera = Build(R"({"position": [3, 40, -30], "rotation": [50, 20, 0],
        "Camera": {"fieldOfView": 30, "orthographicSize": 20, "viewport": [0.1, 0.2, 0.5, 0.7]}})")
                         ->GetComponent<Camera>();
    const Vec3 world{10, 1, 4};
    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        const Vec3 screen = camera->WorldToScreen(world);
        EXPECT_LT(glm::distance(camera->ScreenToWorld(screen), world), 1e-3f);

        const Ray ray = camera->ScreenRay(Vec2{screen});
        EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, world)), world), 1e-2f);

        // Dividing by w gives -1 to 1; halving and adding 0.5 maps that onto the viewport's 0 to
        // 1.
        const Vec4 clip = camera->ProjectionMatrix() * camera->ViewMatrix() * Vec4{world, 1};
        EXPECT_LT(glm::distance(Vec2{clip} / clip.w * 0.5f + 0.5f, Vec2{camera->WorldToViewport(world)}), 1e-4f);
    }
}

TEST_F(CameraTest, KeepsItsWidthOnTallScreensWhenAsked) {
    Camera* camera = Build(R"({"Camera": {"fieldOfView": 90, "keepWidth": true}})")->GetComponent<Camera>();
    const Vec3 rightEdge{9, 0, 16};
    EXPECT_NEAR(camera->WorldToViewport(rightEdge).x, 1, 1e-4f);
    Screen::SetSize(450, 1050);
    EXPECT_NEAR(camera->WorldToViewport(rightEdge).x, 1, 1e-4f);
    camera->keepWidth = false;
    // The half width at depth 16 is now 16 * 450 / 1050 = 6.86, so 9 lands at 0.5 + 9 / 13.7 =
    // 1.16.
    EXPECT_GT(camera->WorldToViewport(rightEdge).x, 1.1f);
}

TEST_F(CameraTest, MainIsTheRunningTaggedOne) {
    Build(R"({"Camera": {}})");
    SceneObject* tagged = Build(R"({"tag": "MainCamera", "Camera": {}})");
    EXPECT_EQ(Camera::Main(), tagged->GetComponent<Camera>());
    tagged->DestroyNow();
    // An untagged camera is still there but is no fallback.
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST(LetterboxTest, FillsPhonesAndCentresBeyondThem) {
    EXPECT_EQ(Letterbox(576, 1024), (Rect{0, 0, 576, 1024}));
    EXPECT_EQ(Letterbox(450, 1050), (Rect{0, 0, 450, 1050}));
    // The width is held to 1024 * 9 / 16 = 576, and half of the remaining 424 goes to the left.
    EXPECT_EQ(Letterbox(1000, 1024), (Rect{212, 0, 576, 1024}));
    EXPECT_EQ(Letterbox(450, 1250), (Rect{0, 100, 450, 1050}));
}

}  // namespace
}  // namespace engine
