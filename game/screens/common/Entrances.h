#pragma once

#include "engine/tween/Ease.h"
#include "game/EngineTypes.h"

/// The ways in which the parts of a window come on. Each shows the object, ends at the place that it had and at scale
/// 1, runs in real time, and may be started again before it has ended.
namespace Entrances {

inline constexpr float kButtonPopTime = 0.5f;

Tween PopIn(SceneObject* object, float fromScale, float seconds, Ease ease);
/// How a result screen's buttons appear.
Tween PopButton(SceneObject* button);
/// A result's title swings down into place. The tween is the first of its three to end.
Tween DropTitle(SceneObject* title);
/// Falls from `height` above its place.
void Fall(SceneObject* object, float height, float seconds);
/// Swings level from a tilt, in degrees.
void Untilt(SceneObject* object, Vec3 tilt, float seconds);

}  // namespace Entrances
