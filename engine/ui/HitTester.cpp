/*
 * Answers which object is on top at a screen point. The constructor walks the canvases once and
 * stores a screen area for each graphic that catches touches; UiObjectAt then searches these
 * targets, ObjectAt adds the physics objects behind them, and FindPoint probes an area through
 * ObjectAt. The targets hold plain pointers to graphics and cameras, so they must not be used
 * after one of those is destroyed.
 */
#include "engine/ui/HitTester.h"

#include <limits>

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasItems.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PhysicsRaycaster.h"

namespace engine {
namespace {

// Fractions of an area's width and height, the middle first. FindPoint tries all of them across
// one height before it moves to the next, at most 49 points.
constexpr float kSampleFractions[] = {0.5f, 0.35f, 0.65f, 0.2f, 0.8f, 0.05f, 0.95f};

Bounds BoundsOf(const Rect& rect, float z) {
    return {{rect.Min(), z}, {rect.Max(), z}};
}

}  // namespace

HitTester::HitTester() {
    for (const Canvas* canvas : Canvas::Stack()) {
        const Camera& camera = *canvas->WorldCamera();
        for (const CanvasItem& item : CollectCanvasItems(*canvas)) {
            const Graphic* graphic = item.graphic;
            if (!graphic || !graphic->catchesTouches || !item.blocksTouches) continue;
            // A negative inset enlarges the rectangle: a touchPadding of 10 adds 10 on every side.
            const Rect padded = Insets::All(-graphic->touchPadding).Shrink(graphic->Rectangle()->LocalRect());
            Rect area = ScreenArea(BoundsOf(padded, 0).Transformed(graphic->Owner()->WorldMatrix()), camera);
            // The clip is not put through the graphic's matrix: its x and y are taken as world
            // coordinates, at the depth of the canvas.
            if (item.clip)
                area = Intersection(area, ScreenArea(BoundsOf(*item.clip, canvas->Owner()->Position().z), camera));
            if (area.width > 0 && area.height > 0) targets_.push_back({graphic, &camera, area});
        }
    }
    // The targets were collected from the bottom up. Reversed, the first match in UiObjectAt is
    // the topmost.
    std::ranges::reverse(targets_);
}

Rect HitTester::ScreenArea(const Bounds& world, const Camera& camera) {
    Vec2 min{std::numeric_limits<float>::max()}, max{std::numeric_limits<float>::lowest()};
    // A flat box, as most of a canvas is, has only four corners.
    for (int corner = 0; corner < (world.Size().z == 0 ? 4 : 8); ++corner) {
        // The bits of the corner number choose min or max for x, y and z: 5 is max x, min y, max
        // z. Corners 0 to 3 all have min z, which is enough for a flat box.
        const Vec3 point =
            camera.WorldToScreen(world.min + world.Size() * Vec3(corner & 1, corner >> 1 & 1, corner >> 2));
        // A point at or behind a perspective camera has no meaningful projection, so a box with
        // one such corner yields an empty area.
        if (!camera.orthographic && point.z <= 0) return {};
        min = glm::min(min, Vec2{point});
        max = glm::max(max, Vec2{point});
    }
    return Intersection({min.x, min.y, max.x - min.x, max.y - min.y}, camera.PixelRect());
}

SceneObject* HitTester::UiObjectAt(Vec2 screenPoint) const {
    for (const auto& [graphic, camera, area] : targets_) {
        // The area is only an upright bound and a quick rejection. The second test is against the
        // rectangle itself, which may be turned, and a graphic that declines lets the search go on
        // below it.
        if (area.Contains(screenPoint) &&
            graphic->Rectangle()->ContainsScreenPoint(screenPoint, camera, graphic->touchPadding) &&
            graphic->CatchesTouchAt(screenPoint, camera))
            return graphic->Owner();
    }
    return nullptr;
}

SceneObject* HitTester::ObjectAt(Vec2 screenPoint) const {
    SceneObject* object = UiObjectAt(screenPoint);
    return object ? object : PhysicsRaycaster::ObjectAt(screenPoint);
}

std::optional<Vec2> HitTester::FindPoint(const Rect& area, const Accepts& accepts) const {
    if (area.width <= 0 || area.height <= 0) return std::nullopt;
    for (const float y : kSampleFractions) {
        for (const float x : kSampleFractions) {
            const Vec2 point = area.Min() + area.Size() * Vec2{x, y};
            if (SceneObject* top = ObjectAt(point); top && accepts(top)) return point;
        }
    }
    return std::nullopt;
}

}  // namespace engine
