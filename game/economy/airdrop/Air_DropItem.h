#pragma once

#include "engine/animation/Animator.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Pointer.h"
#include "game/EngineTypes.h"

/// The carrier that brings a gift box between two battles. It crosses the field and turns back, unless a tap opens
/// its box or a fight scares it off. Each time it is switched on, it starts anew.
class Air_DropItem : public Component, public PointerClickHandler, public AnimationEventListener {
public:
    void Describe(Fields& fields) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnAnimationEvent(std::string_view name) override;

    /// Jumps in fright, bolts, and switches itself off.
    void RunAway();
    void BackAway(bool isStartBattle);
    /// Shows its cry above its head.
    void AnimaEvent_Runaway();

    Template RunawayTitle;
    /// The easing of its walks.
    Curve curve;

    // No clip raises this yet.
    void AnimaEvent_Coin() {}

private:
    static constexpr Vec3 pst{2, 0, 17};
    static constexpr Vec3 rot_Front{0, -90, 0};
    static constexpr Vec3 rot_Reverse{0, 90, 0};

    void OnEnabled() override;
    void OnDisabled() override;
    void WalkOut();
    void Bolt();
    void StopWalking();

    Ref<Animator> anima;
    /// Draws the eye to it for as long as it can be tapped.
    Ref<SceneObject> lure_;
    /// The way in and the way out; in a flight, the fright and the run.
    Tween t_move_1, t_move_2;
};
