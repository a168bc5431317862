/*
 * Turns play requests into animator triggers and hands clip events back to the unit. Each request
 * passes through Trigger, which also counts it, and the delayed walk compares that count before
 * and after its wait. OnCreated looks up both partners, so it must run before an event arrives.
 */
#include "game/battle/units/EntityAnim.h"

#include "engine/scene/Fields.h"
#include "game/battle/units/Entity.h"

namespace zubdemo::vorn {
namespace {

constexpr float kWalkDelay = 0.15f;

}  // namespace

REGISTER_COMPONENT(EntityAnim);

void EntityAnim::Describe(Fields& fields) {
    fields.Optional("idleAnim", idleAnim);
    fields.Optional("attackAnim", attackAnim);
    fields.Optional("walkAnim", walkAnim);
    fields.Optional("dieAnim", dieAnim);
    fields.Optional("hittedAnim", hittedAnim);
}

void EntityAnim::OnCreated() {
    animator_ = Owner()->GetComponentInChildren<Animator>();
    entity_ = Owner()->GetComponent<Entity>();
}

Routine EntityAnim::PlayWalkDelay() {
    // Other triggers win over a waiting walk: if an attack raises the count from 4 to 5 within the
    // 0.15 seconds, the walk is dropped. Of two walks requested in quick succession, the first
    // raises the count and so cancels the second.
    const int triggersBefore = triggersSet_;
    co_await Seconds{kWalkDelay};
    // Walking now would cut off a first blow, a cast or a death.
    if (triggersSet_ == triggersBefore) Trigger(walkAnim);
}

void EntityAnim::Trigger(std::string_view trigger) {
    ++triggersSet_;
    if (animator_) animator_->SetTrigger(trigger);
}

void EntityAnim::SetAnimSpeed(float speed) {
    if (animator_) animator_->SetSpeed(speed);
}

void EntityAnim::OnAnimationEvent(std::string_view name) {
    if (name == "AttackTrigger")
        AttackTrigger();
    else if (name == "SkillTrigger")
        SkillTrigger();
    else if (name == "BackState")
        entity_->EndCast();
}

void EntityAnim::AttackTrigger() {
    entity_->OnAttackTrigger();
}

void EntityAnim::SkillTrigger() {
    entity_->OnSkillTrigger();
}

}  // namespace zubdemo::vorn
