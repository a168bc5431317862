// A unit's frame, and the forces that move it.

#include "game/battle/units/Entity.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/BattleController.h"
#include "game/battle/maps/MapBoundary.h"
#include "game/battle/spatial/QuadTree.h"
#include "game/battle/squads/Squad.h"
#include "game/battle/units/EntityHitPoint.h"

namespace zubdemo::vorn {
namespace {

using zublib::quadtree::QuadBounds;

/// The side of the square in which a unit looks for neighbours.
constexpr float kNeighbourhood = 2;
constexpr float kOverlapForce = 100;
constexpr float kNearnessForce = 20;
constexpr float kRoundBoundaryForce = 200;
constexpr float kSteeringForce = 60;
constexpr float kMaxAcceleration = 6;

/// The push from a neighbour that is `away` behind the unit; the two touch at the distance `contact`.
Vec3 SeparationForce(Vec3 away, float contact) {
    const float distanceSq = LengthSquared(away);
    if (distanceSq > 4 * contact * contact) return {};
    if (distanceSq == 0) return kRight * kOverlapForce;
    const float distance = std::sqrt(distanceSq);
    const float gap = distance - contact;
    // Overlapping units get a constant push of 100. Beyond contact the push falls with the square
    // of the gap: with a contact of 1, a distance of 1.5 gives 20 / 0.25 = 80.
    return away * (gap > 0 ? kNearnessForce / distance / (gap * gap) : kOverlapForce / distance);
}

}  // namespace

// A unit in the air skips the frame altogether, cool-down included; in the other states outside
// Battle the cool-down still runs. The forces are cleared first because the helpers add to them.
// The target is locked before AttackStep, which sets the destination or stops the unit, and
// MoveStep comes last to act on the outcome.
void Entity::Tick() {
    if (currState == State::KnockOut) return;
    if (isHaveSkill) CoolSkill();
    if (currState != State::Battle) return;

    movement.steerForce = movement.foreignForce = movement.sideForce = {};
    AddNeighbourForces();
    const bool isOut = AddBoundaryForce();
    if (isInSquad) LeaveSquadOnContact();
    LockTarget();
    if (attack.hasTarget) AttackStep();
    MoveStep(isOut);
}

bool Entity::IsRushing() const {
    return isInSquad && currSquad->isRushing;
}

void Entity::AddNeighbourForces() {
    const Vec3 position = Owner()->LocalPosition();
    const float ownRadius = hitPoint->ScaledRadius();
    battleController->unitTree->ForEach(QuadBounds::Around(position, kNeighbourhood), [&](const auto* payload) {
        const Entity& other = *payload->data;
        if (&other == this || !other.alive) return;
        const Vec3 away = Flattened(position - other.Owner()->LocalPosition());
        movement.foreignForce += SeparationForce(away, ownRadius + other.hitPoint->radius);
    });
}

bool Entity::AddBoundaryForce() {
    const zubg_brannock::MapBoundary* boundary = battleController->mapBoundary;
    if (!boundary) return false;
    const Vec3 offset = Flattened(Owner()->LocalPosition() - boundary->trf->Position());

    if (boundary->isSquare) {
        // What lies beyond the square: with a lengthOfSquare of 10, an offset of 10.5 leaves 0.5,
        // and so a push of 1000 inwards.
        const Vec3 overshoot = offset - glm::clamp(offset, -boundary->lengthOfSquare, boundary->lengthOfSquare);
        movement.foreignForce -= overshoot * boundForce;
        return overshoot != ZERO_VEC3;
    }
    // Here the push grows with the offset as well as the excess: at a safeDist of 10, an offset of
    // 10.5 gives 10.5 * 200 * 0.5 = 1050. The function still returns false, so MoveStep caps the
    // force.
    if (LengthSquared(offset) > boundary->sqSafeDist)
        movement.foreignForce -= offset * kRoundBoundaryForce * (glm::length(offset) - boundary->safeDist);
    return false;
}

// Touching one unit from outside the squad is enough to leave it. The other unit leaves its own
// squad too, and each takes over the velocity of the squad it left.
void Entity::LeaveSquadOnContact() {
    const Vec3 position = Owner()->LocalPosition();
    battleController->TraverseEntity(QuadBounds::Around(position, kNeighbourhood), [&](Entity* other) {
        const bool isComrade = other->isEnemy == isEnemy && other->currSquad == currSquad.Get();
        const float contact = hitPoint->ScaledRadius() + other->hitPoint->radius;
        if (isComrade || LengthSquared(other->Owner()->LocalPosition() - position) > contact * contact) return true;
        LeaveSquad(true);
        if (other->isInSquad) other->LeaveSquad(true);
        return false;
    });
}

void Entity::MoveStep(bool isOut) {
    // Tick saw Battle, but AttackStep may have begun a cast since; the caster stands still.
    if (currState == State::doSkill) return;
    // A squad member is placed at its squad's position plus its own offset, so the forces gathered
    // in this frame do not move it.
    if (isInSquad) return Owner()->SetLocalPosition(Flattened(squadPos + currSquad->trfSquad->LocalPosition()));

    const float dt = battleController->dt;
    const Vec3 position = Owner()->LocalPosition();
    if (movement.moving || isOut) {
        const zubg_brannock::MapBoundary* boundary = battleController->mapBoundary;
        // At a dt of 0.02 this keeps 0.0002 of the velocity, so on a square map a moving unit
        // carries almost no momentum from frame to frame.
        if (boundary && boundary->isSquare) movement.velocity *= dt * force_R;
        movement.steerForce = Normalized(Flattened(movement.destination - position)) * kSteeringForce;
    }

    const Vec3 force = Flattened(movement.steerForce + movement.foreignForce + movement.sideForce);
    movement.maxAcceleration = kMaxAcceleration;
    // The cap of 6 would swallow a boundary push of 1000, so a unit outside goes without it;
    // maxSpeed still limits the velocity.
    movement.acceleration = isOut ? force : Limited(force, movement.maxAcceleration);
    movement.velocity = Limited(movement.velocity + movement.acceleration * dt, movement.maxSpeed);
    Owner()->SetLocalPosition(position + Flattened(movement.velocity) * dt);
}

void Entity::MoveTo(Vec3 destination) {
    movement.destination = destination;
    movement.moving = true;
    movement.stucking = false;
    movement.stuckTime = 0;
}

void Entity::StopMove() {
    movement.moving = false;
    movement.stucking = false;
    movement.stuckTime = 0;
    movement.velocity = movement.acceleration = {};
}

void Entity::OnStucked() {
    if (!std::exchange(movement.stucking, true)) movement.stuckTime = 0;
}

}  // namespace zubdemo::vorn
