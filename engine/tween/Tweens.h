#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {
class SceneObject;
}

/// Starts tweens. Each ends with its target or owner, outlives deactivation, follows the time scale and takes its
/// start value when its delay is over. A null target gives an empty tween.
namespace engine::Tweens {

Tween Move(SceneObject* target, Vec3 to, float seconds);
Tween MoveX(SceneObject* target, float to, float seconds);
Tween MoveY(SceneObject* target, float to, float seconds);
Tween LocalMove(SceneObject* target, Vec3 to, float seconds);
Tween LocalMoveY(SceneObject* target, float to, float seconds);

Tween Scale(SceneObject* target, Vec3 to, float seconds);
Tween Scale(SceneObject* target, float to, float seconds);
Tween ScaleY(SceneObject* target, float to, float seconds);
/// Swings the scale out by `punch` and lets it settle. `vibrato` is swings per second; `elasticity`, 0 to 1, is how
/// far they go to the other side.
Tween PunchScale(SceneObject* target, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);

enum class Turn {
    Shortest,   ///< Each angle takes the shorter way round.
    Beyond360,  ///< From the present angles, read as 0..360, to the given ones as they stand.
    By,         ///< Adds the given angles.
};
Tween Rotate(SceneObject* target, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);
Tween LocalRotate(SceneObject* target, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);

/// Any number of the target that has a getter and a setter.
Tween Property(const Object* target, std::function<float()> get, std::function<void(float)> set, float to,
               float seconds);
/// Counts from one value to another.
Tween Value(const Object* owner, double from, double to, float seconds, std::function<void(double)> show);

/// For anything with Alpha and SetAlpha; takes a pointer or a Ref.
template <class Pointer>
Tween Fade(const Pointer& target, float to, float seconds) {
    if (!target) return {};
    auto* faded = &*target;
    return Property(
        faded, [faded] { return faded->Alpha(); }, [faded](float alpha) { faded->SetAlpha(alpha); }, to, seconds);
}

Tween Sequence(const Object* owner);
/// In game time; components have After and AfterGameTime.
Tween DelayedCall(const Object* owner, float seconds, std::function<void()> call);

/// Kills the tweens whose target or owner this is. An object and each of its components are different targets.
void KillAll(const Object* target);
/// Running tweens, sequences and delayed calls.
int Count();
/// Makes room for that many in advance; more are allowed.
void SetCapacity(int tweens, int sequences);

/// Called by the frame loop.
void Advance();

}  // namespace engine::Tweens
