// Knock-backs, knock-ups and casts: what takes a unit out of the fight for a moment.

#include "game/battle/units/Entity.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/units/Diaup.h"
#include "game/battle/units/EntityAnim.h"
#include "game/battle/units/Repel.h"

namespace zubdemo::vorn {

// Skips a unit that is already interrupted, so one that is knocked back in mid-cast still
// remembers Battle and not doSkill.
void Entity::RememberState() {
    const bool isInterrupted = currState == State::KnockOut || currState == State::Repel || currState == State::doSkill;
    if (!isInterrupted) lastState = currState;
}

// A knock-up outranks a knock-back, which outranks a cast. Ending one thus reveals the next still
// in progress; Dead is final.
void Entity::BackState() {
    if (currState == State::Dead) return;
    currState = airborne_ ? State::KnockOut : knockBacks_ > 0 ? State::Repel : casting_ ? State::doSkill : lastState;
}

void Entity::Repel(Vec3 origin, float distance, int damage) {
    if (!alive || !Owner()->AddComponent<::Repel>()->Init(this, origin, distance)) return;
    RememberState();
    ++knockBacks_;
    BackState();
    LeaveSquad(true);
    if (damage >= health.hp) anim->SetAnimSpeed(0);
}

void Entity::EndRepel() {
    knockBacks_ = std::max(knockBacks_ - 1, 0);
    BackState();
    // In the air the pose stays frozen until Diaup lands the unit.
    if (!airborne_) anim->SetAnimSpeed(1);
    movement.velocity = {};
}

void Entity::KnockOut(int /*damage*/, Vec3 origin) {
    if (!alive || airborne_) return;
    RememberState();
    airborne_ = true;
    BackState();
    isInSquad = false;
    StopMove();
    GiveupCurrTarget();
    if (powerupEff) powerupEff->SetEnabled(false);
    Owner()->AddComponent<Diaup>()->Init(origin);
}

// airborne_ is cleared and the state recomputed before KillSelf, which refuses to kill in the
// KnockOut state; a unit whose hit points ran out in the air dies here.
void Entity::BackKnockOut() {
    airborne_ = false;
    BackState();
    if (health.hp <= 0) KillSelf();
    movement.velocity = {};
    if (powerupEff) powerupEff->SetEnabled(true);
}

void Entity::EndCast() {
    if (std::exchange(casting_, false)) BackState();
}

}  // namespace zubdemo::vorn
