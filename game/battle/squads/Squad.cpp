/*
 * Moves the squad's own transform and turns its members; their positions are read here but not
 * written. StartRush sets the pace, Tick counts the rush down, and StopRush hands over to
 * steering, which picks a destination anew each frame. Steering needs a finished rush, since only
 * StopRush sets `maxAcceleration`.
 */
#include "game/battle/squads/Squad.h"

#include "engine/scene/SceneObject.h"
#include "game/battle/BattleController.h"
#include "game/battle/squads/SquadController.h"
#include "game/battle/units/Entity.h"
#include "game/foundation/GameData.h"

namespace zubg_brannock {
namespace {

using zubdemo::vorn::Limited;

/// The entries of the rush settings.
constexpr int kWeakestRush = 0;
constexpr int kStrongestRush = 3;
/// The share of the way to the rush's heading that a member turns in a frame.
constexpr float kTurnFactor = 0.01f;

}  // namespace

void Squad::OnAttached() {
    trfSquad = Owner();
}

// The acceleration and the speed limits stay as they were until the next rush sets them.
void Squad::Reset() {
    velocity = {};
    isRushing = hasTarget = hasDestination = false;
    target = nullptr;
}

void Squad::AddMember(Entity* entity) {
    members.AddOnce(entity);
    Recenter();
}

void Squad::RemoveMember(Entity* entity) {
    members.Remove(entity);
    Recenter();
}

bool Squad::HasMember(Entity* entity) const {
    return members.Contains(entity);
}

void Squad::CenterOn(const zubdemo::vorn::EntityList& units) {
    const Vec2 center = zubdemo::vorn::GameUtils::GetCenterPoint(units);
    trfSquad->SetLocalPosition({center.x, 0, center.y});
}

// The centre must move first, as the offsets are measured from it. Each join or leave therefore
// rewrites the offsets of all members. Losing the last one clears `alive`, which makes
// SquadController::Tick retire the squad.
void Squad::Recenter() {
    CenterOn(members);
    for (Entity* member : members) member->squadPos = member->Owner()->LocalPosition() - trfSquad->LocalPosition();
    alive = members.Count() > 0;
}

void Squad::StartRush(Vec3 direction, int rushPowerLevel, float /*rushPower*/) {
    // A second call during a rush changes nothing, neither its heading nor its time.
    if (isRushing) return;
    isRushing = true;
    rushDirection = direction;
    rushQuat = LookRotation(direction);

    const GameSettings& settings = GameData::Instance()->gameSettings;
    // Level 0 gives entry 3 and level 3 gives entry 0, so the player's level must lie within 0 to
    // 3. The enemy ignores the level.
    const int strength = isEnemy ? kWeakestRush : kStrongestRush - rushPowerLevel;
    acceleration = direction * settings.rushAcceleration.at(strength);
    maxSpeed = settings.rushMaxSpeed.at(strength);
    rushDuration = settings.rushDuration.at(strength);
}

// The velocity is kept; the new limit reaches it in the next Advance.
void Squad::StopRush() {
    const GameSettings& settings = GameData::Instance()->gameSettings;
    isRushing = false;
    maxAcceleration = settings.rushAcceleration[kWeakestRush];
    maxSpeed = settings.rushMaxSpeed[kWeakestRush];
}

void Squad::Tick() {
    const float dt = squadController->battleController->dt;
    if (isRushing) {
        Advance(dt);
        // The time is taken off after the move, so the last step is a whole one: with 0.05 s left
        // and frames of 0.04 s, the squad advances twice.
        rushDuration -= dt;
        if (rushDuration <= 0) StopRush();
    } else {
        ChooseDestination();
        if (hasDestination) {
            acceleration = Normalized(Flattened(destination - trfSquad->LocalPosition())) * maxAcceleration;
            Advance(dt);
        }
    }

    // `rushQuat` outlives the rush, so members go on turning to that heading while the squad
    // steers. Each frame covers a hundredth of the angle still left: of 90 degrees first 0.9, then
    // 0.891.
    for (Entity* member : members)
        if (member->alive && member->rotateWithSquad)
            member->Owner()->SetRotation(glm::slerp(member->Owner()->Rotation(), rushQuat, kTurnFactor));
}

void Squad::ChooseDestination() {
    if (!hasTarget || !target) target = SelectMemberTarget();
    hasTarget = target != nullptr;
    // A target is followed wherever it goes. Without one the squad keeps its last destination, and
    // only a squad that has none yet heads for an enemy of its own choice.
    const Entity* goal = hasTarget ? target.Get() : hasDestination ? nullptr : SelectOneEnemy();
    if (!goal) return;
    destination = goal->Owner()->LocalPosition();
    hasDestination = true;
}

void Squad::Advance(float dt) {
    velocity = Limited(velocity + acceleration * dt, maxSpeed);
    trfSquad->SetLocalPosition(trfSquad->LocalPosition() + velocity * dt);
}

// The destination stays, so the squad steers for the place where the target was last seen until a
// member has a new one.
void Squad::OnEntityKilled(const Entity* entity) {
    if (target != entity) return;
    target = nullptr;
    hasTarget = false;
}

// Takes the first in the members' order, not the nearest.
Squad::Entity* Squad::SelectMemberTarget() const {
    for (const Entity* member : members)
        if (member->alive && member->attack.hasTarget) return member->attack.target;
    return nullptr;
}

Squad::Entity* Squad::SelectOneEnemy() const {
    for (Entity* entity : squadController->battleController->entities)
        if (entity->alive && entity->isEnemy != isEnemy) return entity;
    return nullptr;
}

}  // namespace zubg_brannock
