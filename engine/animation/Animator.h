#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

struct AnimationSet;
struct AnimationState;
struct Model;
struct TrackPose;

/// Implemented by components that want clip events. Every listener on the animator's object hears them; without one
/// there, those on the nearest parent that has any.
class AnimationEventListener {
public:
    virtual void OnAnimationEvent(std::string_view name) = 0;

protected:
    ~AnimationEventListener() = default;
};

/// Plays the states of data/animators/<set>.json (see docs/animation.md) in game time: {"set": "Archer"}. It starts
/// afresh whenever it is enabled. A step only advances time, raises events and moves the scene objects that clips
/// name; the parts of a model are posed when it is drawn. Events are raised by the step, never inside a call below.
class Animator final : public Component {
public:
    /// Enters the state that the trigger leads to, from its beginning. An unknown name logs an error, here and below.
    void SetTrigger(std::string_view trigger);
    void SetFlag(std::string_view flag, bool value);
    /// Enters the state from its beginning.
    void Play(std::string_view state);
    const std::string& StateName() const;
    const AnimationSet& Clips() const { return *set_; }

    /// 1 is normal, 0 freezes the pose.
    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = std::max(speed, 0.f); }

    /// For each part of the model, the matrix that takes its vertices from rest to the present pose, in model space.
    /// `matrices` holds at least as many as the model has parts.
    void Pose(const Model& model, std::span<Mat4> matrices) const;

    /// Called by the frame loop.
    static void StepAll();

    void Describe(Fields& fields) override;

private:
    /// A moment of a state's clip.
    struct Playhead {
        const AnimationState* state = nullptr;
        float time = 0;
    };
    /// A scene object that the clips move, and its transform at rest.
    struct DrivenObject {
        std::size_t target = 0;
        Ref<SceneObject> object;
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };

    void OnAttached() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void Rewind();
    void Request(const AnimationState& state);
    void Enter(const AnimationState& state);
    const AnimationState& RestingState() const;
    void Advance(float seconds);
    void QueueEventsUpTo(float time);
    void Deliver(std::string_view event);
    TrackPose Sample(std::size_t target) const;
    std::optional<bool> IsShown(std::size_t target) const;
    void DriveObjects();

    const AnimationSet* set_ = nullptr;
    Playhead current_;
    /// Where the previous state was left; it fades out over the first moments of the present one.
    Playhead previous_;
    float sinceEntry_ = 0;
    float speed_ = 1;
    /// Where in a scattered loop this animator starts, 0 to 1.
    float phase_ = 0;
    std::size_t nextEvent_ = 0;
    std::uint32_t flags_ = 0;
    std::size_t listIndex_ = 0;
    std::vector<DrivenObject> driven_;
};

/// Loads every animation set and returns what is wrong with them.
std::vector<std::string> CheckAnimators();

}  // namespace engine
