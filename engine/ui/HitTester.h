#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Camera;
class Graphic;
class SceneObject;

/// A snapshot of everything that catches touches, good until the scene next changes.
class HitTester {
public:
    struct Target {
        const Graphic* graphic;
        const Camera* camera;
        /// The part of the screen outside which it catches nothing.
        Rect area;
    };
    using Accepts = std::function<bool(SceneObject* top)>;

    HitTester();

    /// The topmost first.
    const std::vector<Target>& Targets() const { return targets_; }
    SceneObject* UiObjectAt(Vec2 screenPoint) const;
    /// Falls back on the 3D objects.
    SceneObject* ObjectAt(Vec2 screenPoint) const;
    /// A point of the area whose top object is accepted, trying from the middle outwards.
    std::optional<Vec2> FindPoint(const Rect& area, const Accepts& accepts) const;

    /// The part of the screen that a box of the world covers.
    static Rect ScreenArea(const Bounds& world, const Camera& camera);

private:
    std::vector<Target> targets_;
};

}  // namespace engine
