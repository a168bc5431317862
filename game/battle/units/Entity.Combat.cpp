// How a unit picks its target and attacks it.

#include "game/battle/units/Entity.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/BattleController.h"
#include "game/battle/CacheManager.h"
#include "game/battle/units/EntityAnim.h"
#include "game/battle/units/EntityHitPoint.h"
#include "game/battle/units/FindTarget.h"
#include "game/battle/units/Projectile.h"
#include "game/devtools/DebugController.h"
#include "game/screens/AudioController.h"

namespace zubdemo::vorn {
namespace {

constexpr float kRushSight = 4;
/// The seconds between searches, drawn from a range so that the units do not all search in the same frame.
constexpr std::pair kSearchWithTarget{0.3f, 0.38f};
constexpr std::pair kSearchWithoutTarget{0.1f, 0.24f};
constexpr float kFacingDegrees = 3;
constexpr float kHitEffectHeight = 1.8f;
constexpr float kOverheadHeight = 3;
constexpr float kGeneralOverheadHeight = 5;

float Heading(Vec3 direction) {
    return std::atan2(direction.x, direction.z);
}

}  // namespace

// Searches when detectTimer runs out, then draws the next wait: shorter without a target, so that
// an idle unit reacts sooner. A search that finds nothing leaves the current target in place. A
// rushing squad member with a target stops turning with the squad, so that AttackStep turns it
// towards that target.
void Entity::LockTarget() {
    detectTimer -= battleController->dt;
    if (detectTimer > 0) return;

    Entity* found = IsRushing() ? zubg_brannock::ai::FindTarget::SearchTarget(this, kRushSight)
                                : battleController->GetAttackTarget(this);
    if (found) SetTarget(found);

    const auto [shortest, longest] = attack.hasTarget ? kSearchWithTarget : kSearchWithoutTarget;
    detectTimer = Random::Range(shortest, longest);
    if (attack.hasTarget && IsRushing()) rotateWithSquad = false;
}

// newTarget must not be null. The attacker lists are kept in step: the old target forgets this
// unit before the new one records it. The reach is worked out only when the target changes, and is
// stored squared to spare a root each frame; a range of 2 and a radius of 0.5 give 6.25.
void Entity::SetTarget(Entity* newTarget) {
    if (attack.target == newTarget) return;
    if (attack.target) attack.target->RemoveAttacker(this);
    attack.attacking = false;
    attack.target = newTarget;
    attack.targetLastPos = newTarget->Owner()->LocalPosition();
    attack.hasTarget = true;
    newTarget->AddAttacker(this);
    const float reach = attack.attackRange + newTarget->hitPoint->ScaledRadius();
    attackDistSq = reach * reach;
}

void Entity::GiveupCurrTarget() {
    attack.target = nullptr;
    attack.hasTarget = attack.attacking = attack.targetInRange = attack.targetInFront = false;
}

void Entity::AddAttacker(const Entity* attacker) {
    if (std::ranges::find(attackers, attacker->entityId) == attackers.end()) attackers.push_back(attacker->entityId);
}

void Entity::RemoveAttacker(const Entity* attacker) {
    std::erase(attackers, attacker->entityId);
}

// Gives up a dead target, walks until in reach, turns, and strikes once the interval has passed.
// With an interval of 1.5, a blow at 10 s allows the next at 11.5 s. Moving and turning come
// before the check of the interval, so a unit still waiting for its next blow keeps closing in.
void Entity::AttackStep() {
    if (!attack.target || attack.target->currState == State::Dead) return GiveupCurrTarget();

    const Vec3 targetPosition = attack.target->Owner()->LocalPosition();
    const Vec3 toTarget = targetPosition - Owner()->LocalPosition();
    attack.targetInRange = LengthSquared(toTarget) <= attackDistSq;
    if (!attack.targetInRange)
        MoveTo(targetPosition);
    else if (movement.moving)
        StopMove();

    // A unit that turns with its squad merely measures the angle; a free one turns itself by up to
    // one frame's worth.
    attack.targetInFront = isInSquad && rotateWithSquad ? AngleBetween(toTarget, Owner()->Forward()) <= kFacingDegrees
                                                        : TurnTowards(Flattened(toTarget));

    const bool isDue = attack.attackInterval <= battleController->gameTime - attack.lastAttackTime;
    if (!attack.targetInRange || !attack.targetInFront || !isDue) return;
    attack.attacking = true;
    attack.lastAttackTime = battleController->gameTime;
    ExeHitTarget();
}

bool Entity::TurnTowards(Vec3 direction) {
    if (direction == ZERO_VEC3) return true;
    const float heading = Heading(Owner()->LocalRotation() * kForward);
    // The remainder picks the shorter way round: from 170 to -170 degrees the plain difference is
    // -340, the remainder 20.
    const float missing = std::remainder(Heading(direction) - heading, 2 * kPi);
    const float maxTurn = movement.angularSpeed * battleController->dt;
    const float turn = std::min(std::max(missing, -maxTurn), maxTurn);
    Owner()->SetLocalRotation(AngleAxis((heading + turn) * kRadToDeg, kUp));
    return std::abs(missing - turn) * kRadToDeg <= kFacingDegrees;
}

void Entity::ExeHitTarget() {
    if (isCanReleaseSkill)
        CastSkill();
    else
        anim->PlayAttack();
    AudioController::Instance()->ShockFight();
}

// The clip's event comes some time after ExeHitTarget started the animation, so state and target
// are checked again: the unit may have been knocked up or have lost its target meanwhile.
void Entity::OnAttackTrigger() {
    if (currState != State::Battle || !attack.target) return;
    if (rangeType == AttackRange::Long)
        DoLongRangeAttack();
    else
        DoShortRangeAttack();
}

// Without a damage range the blow hits the target alone. With one, the circle is centred on the
// attacker and not on the target.
void Entity::DoShortRangeAttack() {
    if (attack.damageRange <= 0) return HurtTarget(attack.target);
    battleController->TraverseEnemyInCircle(hitPoint->Position(), attack.damageRange, isEnemy, [this](Entity* unit) {
        HurtTarget(unit);
        return true;
    });
}

void Entity::DoLongRangeAttack() {
    Projectile* shot = SpawnProjectile(Owner()->Tag(), CacheManager::kWeapon, weaponPrefab, hitPoint->Position());
    shot->damageRange = attack.damageRange;
    // Aims at where the target is now, since Launch gets a position and not the unit. damageRange
    // has to be set first, as SpawnProjectile leaves it to its caller.
    shot->Launch(attack.target->hitPoint->Position());
}

Projectile* Entity::SpawnProjectile(std::string_view tag, std::string_view kind, Template origin, Vec3 position) {
    auto* projectile = CacheManager::Instance()
                           ->Spawn(tag, kind, origin, position, battleController->trfProjectileParent)
                           ->RequireComponent<Projectile>();
    projectile->battleController = battleController;
    projectile->damage = attack.damage;
    projectile->isEnemy = isEnemy;
    projectile->hitEffPrefab = hitPrefab;
    projectile->selfTag = Owner()->Tag();
    return projectile;
}

void Entity::HurtTarget(Entity* target) {
    DebugController::Instance()->ShowDamageNumber(target->OverheadPosition(), attack.damage);
    target->TakeDamage(attack.damage);
    if (!hitPrefab) return;
    const Vec3 place = target->Owner()->Position() + kUp * kHitEffectHeight;
    eff = CacheManager::Instance()->Spawn(Owner()->Tag(), CacheManager::kHit, hitPrefab, place,
                                          battleController->trfEffectParent);
}

Vec3 Entity::OverheadPosition() const {
    return Owner()->Position() + kUp * (isGeneral ? kGeneralOverheadHeight : kOverheadHeight);
}

}  // namespace zubdemo::vorn
