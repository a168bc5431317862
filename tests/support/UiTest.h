/*
 * Puts a canvas and a UI camera into the test's engine and turns canvas points into touches. A
 * gesture runs from Press over any number of Slides to Lift, with finger_ carrying the place from
 * one to the next, and the engine is stepped after each touch so that the input takes effect.
 */
#pragma once

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "tests/support/EngineTest.h"

namespace tests {

/// An empty canvas and its camera, and a finger. Places are canvas points: (0, 0) is the middle of the screen.
class UiTest : public EngineTest {
protected:
    UiTest() {
        Build(R"({"Camera": {"orthographic": true, "orthographicSize": 100, "layers": ["UI"], "depth": 1}})")
            ->SetName("UICamera");
        canvas_ = Build(R"({"layer": "UI", "Canvas": {}})");
    }

    engine::SceneObject* Add(std::string_view json) { return Build(json, canvas_); }
    engine::UiRect* RectOf(std::string_view tail) const { return Get<engine::UiRect>(tail); }
    template <class T>
    T* Get(std::string_view tail) const {
        return engine::Scene::Require(tail)->RequireComponent<T>();
    }
    /// Where the rectangle lies on the canvas, to the nearest unit.
    engine::Rect Area(const engine::SceneObject* object) const {
        const engine::Bounds bounds = object->RequireComponent<engine::UiRect>()->BoundsIn(canvas_);
        // The corner and the size are rounded separately: an extent from 0.4 to 10.6 gives 0 and a
        // width of 10.
        const engine::Vec3 min = glm::round(bounds.min), size = glm::round(bounds.Size());
        return {min.x, min.y, size.x, size.y};
    }
    engine::Rect Area(std::string_view tail) const { return Area(engine::Scene::Require(tail)); }

    engine::Vec2 OnScreen(engine::Vec2 place) const { return engine::UiRect::Of(canvas_)->LocalToScreen(place); }
    void Press(engine::Vec2 place) {
        engine::Input::FeedTouchDown(0, OnScreen(finger_ = place));
        Step();
    }
    void Slide(engine::Vec2 place, int steps = 10) {
        for (int step = 1; step <= steps; ++step) {
            // From 0 to 50 in 10 steps, this feeds 5, 10 and so on up to 50. The 1.f keeps the
            // division from being done in integers, and finger_ must stay the starting point until
            // the loop ends.
            engine::Input::FeedTouchMove(0, OnScreen(engine::Lerp(finger_, place, 1.f * step / steps)));
            Step();
        }
        finger_ = place;
    }
    void Lift() {
        engine::Input::FeedTouchUp(0, OnScreen(finger_));
        Step(2);
    }
    void Tap(engine::Vec2 place) {
        Press(place);
        Lift();
    }

    engine::Ref<engine::SceneObject> canvas_;

private:
    engine::Vec2 finger_;
};

}  // namespace tests

namespace engine {
// GoogleTest finds this by the argument's namespace, so it has to stay in engine.
inline void PrintTo(const Rect& r, std::ostream* out) {
    *out << '[' << r.x << ", " << r.y << ", " << r.width << ", " << r.height << ']';
}
}  // namespace engine
