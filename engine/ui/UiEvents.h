#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class SceneObject;
}

/// Finds what lies under a screen point, and turns the first touch into calls of the handlers in Pointer.h.
namespace engine::UiEvents {

/// Whether a graphic of some canvas would catch a touch there.
bool IsOverUi(Vec2 screenPoint);
/// Whether a finger that came down at `press` has wandered too far to click: it drags.
bool IsDrag(Vec2 press, Vec2 now);
/// The topmost graphic's object, or else what a PhysicsRaycaster sees there; null when there is neither.
SceneObject* TopObjectAt(Vec2 screenPoint);

/// A point at which a touch lands on the object or on something below it in the tree, as near its middle as possible.
std::optional<Vec2> PointThatReaches(const SceneObject* object);

struct ReachableControl {
    SceneObject* object;
    Vec2 screenPoint;
};
/// The objects that would react to a press or a click now, 3D ones included. Controls that are not interactable, are
/// covered or are scrolled out of sight are left out.
std::vector<ReachableControl> ReachableControls();

/// Called by the frame loop.
void Dispatch();

}  // namespace engine::UiEvents
