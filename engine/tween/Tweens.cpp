/*
 * Turns getters and setters into channels and hands them to TweenState::Start. Values travel as a
 * Vec3: positions, scales and angles fill it, while single numbers go through Property and use
 * only x. A channel's resolveEnd works out the end once the start is known, so turns and punches
 * count from where the target is by then. Sequence and DelayedCall pass an empty channel, since
 * they need only time.
 */
#include "engine/tween/Tweens.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenState.h"

namespace engine::Tweens {
namespace {

// The lambdas below keep plain pointers to their target: a tween never runs once its target is gone.

using Getter = Vec3 (SceneObject::*)() const;
using Setter = void (SceneObject::*)(Vec3);

Tween Vector(SceneObject* target, Getter get, Setter set, Vec3 to, float seconds) {
    return TweenState::Start(target, seconds,
                             {[=] { return (target->*get)(); }, [=](Vec3 value) { (target->*set)(value); }, to});
}

/// Leaves the other two axes to whoever else moves them.
Tween Axis(SceneObject* target, Getter get, Setter set, int axis, float to, float seconds) {
    // Reads the whole vector again at each step and replaces one number, so MoveX and MoveY can
    // run on the same target together.
    const auto setAxis = [=](float value) {
        Vec3 vector = (target->*get)();
        vector[axis] = value;
        (target->*set)(vector);
    };
    return Property(
        target, [=] { return (target->*get)()[axis]; }, setAxis, to, seconds);
}

Vec3 NearestAngles(Vec3 start, Vec3 end) {
    // The remainder lies between -180 and 180, so no axis turns more than half way round. From 350
    // to 10 the difference of -340 becomes 20, and the end is 370.
    for (int axis = 0; axis < 3; ++axis) end[axis] = start[axis] + std::remainder(end[axis] - start[axis], 360.f);
    return end;
}

Vec3 Added(Vec3 start, Vec3 amount) {
    return start + amount;
}

Tween Angles(SceneObject* target, TweenState::Channel channel, float seconds, Turn turn) {
    // Beyond360 leaves the end as given, so from 90 to 450 is one full turn; By makes 540 of the
    // same numbers.
    channel.resolveEnd = turn == Turn::Shortest ? NearestAngles : turn == Turn::By ? Added : nullptr;
    return TweenState::Start(target, seconds, std::move(channel));
}

/// Out to 1, then from side to side, ever less, and back to 0.
Curve PunchCurve(int swings, float elasticity) {
    std::vector<Vec2> points{{0, 0}};
    for (int swing = 0; swing + 1 < swings; ++swing) {
        // With 5 swings and an elasticity of 1 the points are 1 at 0.2, -0.8 at 0.4, 0.6 at 0.6
        // and -0.4 at 0.8.
        const float strength = 1 - static_cast<float>(swing) / static_cast<float>(swings);
        const float time = static_cast<float>(swing + 1) / static_cast<float>(swings);
        points.emplace_back(time, swing % 2 == 0 ? strength : -strength * elasticity);
    }
    points.emplace_back(1, 0);
    return Curve(std::move(points));
}

}  // namespace

Tween Move(SceneObject* target, Vec3 to, float seconds) {
    return Vector(target, &SceneObject::Position, &SceneObject::SetPosition, to, seconds);
}

Tween MoveX(SceneObject* target, float to, float seconds) {
    return Axis(target, &SceneObject::Position, &SceneObject::SetPosition, 0, to, seconds);
}

Tween MoveY(SceneObject* target, float to, float seconds) {
    return Axis(target, &SceneObject::Position, &SceneObject::SetPosition, 1, to, seconds);
}

Tween LocalMove(SceneObject* target, Vec3 to, float seconds) {
    return Vector(target, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, to, seconds);
}

Tween LocalMoveY(SceneObject* target, float to, float seconds) {
    return Axis(target, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, 1, to, seconds);
}

Tween Scale(SceneObject* target, Vec3 to, float seconds) {
    return Vector(target, &SceneObject::LocalScale, &SceneObject::SetLocalScale, to, seconds);
}

Tween Scale(SceneObject* target, float to, float seconds) {
    return Scale(target, Vec3{to}, seconds);
}

Tween ScaleY(SceneObject* target, float to, float seconds) {
    return Axis(target, &SceneObject::LocalScale, &SceneObject::SetLocalScale, 1, to, seconds);
}

Tween PunchScale(SceneObject* target, Vec3 punch, float seconds, int vibrato, float elasticity) {
    // With fewer than two swings the curve would have no point between its two zeros, and the
    // punch would not show.
    const int swings = std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
    const TweenState::Channel scale{[=] { return target->LocalScale(); },
                                    [=](Vec3 value) { target->SetLocalScale(value); }, punch, Added};
    // The end is the start scale plus the punch, but the curve finishes at 0, so the scale comes
    // back to its start.
    return TweenState::Start(target, seconds, scale).Eased(PunchCurve(swings, elasticity));
}

Tween Rotate(SceneObject* target, Vec3 degrees, float seconds, Turn turn) {
    return Angles(target,
                  {[=] { return EulerAngles(target->Rotation()); },
                   [=](Vec3 value) { target->SetRotation(Euler(value)); }, degrees},
                  seconds, turn);
}

Tween LocalRotate(SceneObject* target, Vec3 degrees, float seconds, Turn turn) {
    return Angles(target,
                  {[=] { return target->LocalEuler(); }, [=](Vec3 value) { target->SetLocalEuler(value); }, degrees},
                  seconds, turn);
}

Tween Property(const Object* target, std::function<float()> get, std::function<void(float)> set, float to,
               float seconds) {
    return TweenState::Start(target, seconds,
                             {[get = std::move(get)] { return Vec3{get()}; },
                              [set = std::move(set)](Vec3 value) { set(value.x); }, Vec3{to}});
}

Tween Value(const Object* owner, double from, double to, float seconds, std::function<void(double)> show) {
    // The tween itself runs from 0 to 1 and the count is worked out in double, so large numbers
    // keep digits that a float would lose. From 100 to 300, a share of 0.25 shows 150.
    const auto showShare = [from, to, show = std::move(show)](float share) { show(from + (to - from) * share); };
    return Property(
        owner, [] { return 0.f; }, showShare, 1, seconds);
}

Tween Sequence(const Object* owner) {
    // Linear replaces Start's default OutQuad, so the sequence's own progress is not eased.
    return TweenState::Start(owner, 0, {}, Ease::Linear);
}

Tween DelayedCall(const Object* owner, float seconds, std::function<void()> call) {
    return TweenState::Start(owner, seconds, {}).OnComplete(owner, std::move(call));
}

}  // namespace engine::Tweens
