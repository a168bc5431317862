#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "game/EngineTypes.h"

namespace zubdemo::vorn {

class Entity;

/// Sets the triggers of a unit's animator, and passes the events of its clips on to the unit. Without an animator it
/// does nothing, and the unit never lands a blow.
class EntityAnim : public Component, public AnimationEventListener {
public:
    /// After a moment's delay.
    void PlayWalk() { StartRoutine(PlayWalkDelay()); }
    void PlayIdle() { Trigger(idleAnim); }
    void PlayAttack() { Trigger(attackAnim); }
    void PlaySkill() { Trigger("Skill"); }
    void PlayDie() { Trigger(dieAnim); }
    void PlayVictory() { Trigger("Victory"); }
    /// 0 freezes the pose.
    void SetAnimSpeed(float speed);

    void OnAnimationEvent(std::string_view name) override;
    void Describe(Fields& fields) override;

    // Nothing uses this yet.
    void PlayHitted() { Trigger(hittedAnim); }

private:
    void OnCreated() override;
    Routine PlayWalkDelay();
    void Trigger(std::string_view trigger);
    void AttackTrigger();
    void SkillTrigger();

    std::string idleAnim = "Idle";
    std::string attackAnim = "Attack";
    std::string walkAnim = "Walk";
    std::string dieAnim = "Dead";
    std::string hittedAnim = "Get_Hit";
    Ref<Animator> animator_;
    Ref<Entity> entity_;
    /// Counts the triggers, so that the delayed walk can tell that it has been overtaken.
    int triggersSet_ = 0;
};

}  // namespace zubdemo::vorn
