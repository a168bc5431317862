/*
 * Flies a shot along a quadratic curve and deals its damage, or keeps a blast in place until its
 * time is up. Launch fixes the path and the duration, OnFrame advances them and looks for
 * opponents, and KillSelf switches the object off. The `alive` flag links these steps, since a hit
 * inside HitTargets clears it and OnFrame must then stop. The shooter's fields have to be set
 * before Launch, which already reads `type`.
 */
#include "game/battle/units/Projectile.h"

#include "engine/core/Saturate.h"
#include "engine/scene/Fields.h"
#include "game/battle/BattleController.h"
#include "game/battle/CacheManager.h"
#include "game/battle/effects/InitGetAwakeScale.h"
#include "game/battle/units/Entity.h"
#include "game/devtools/DebugController.h"

namespace zubdemo::vorn {
namespace {

constexpr float kRadius = 0.1f;
/// Closer than this, a shot starts where it ends, and flies as if over the length below.
constexpr float kNoDistance = 1e-10f;
constexpr float kShortestFlight = 1e-4f;
/// How far along the way the curve's control point lies.
constexpr float kControlPointShare = 0.32f;
/// The point of the curve that gives the first heading.
constexpr float kLookAhead = 0.01f;

}  // namespace

REGISTER_COMPONENT(Projectile);

void Projectile::Describe(Fields& fields) {
    fields.Optional("speed", speed);
    fields.Optional("curveHeightRate", curveHeightRate);
    fields.Check(speed > 0, "the speed must be above 0");
}

void Projectile::OnAttached() {
    trf = Owner();
}

void Projectile::Launch(Vec3 endPosition) {
    alive = true;
    startPos = prevPos = trf->Position();
    endPos = endPosition;
    timeElapsed = 0;

    float distance = glm::distance(startPos, endPos);
    // OnFrame divides by the lifetime, so it must not be 0. A distance of 10 at speed 20 gives 0.5
    // seconds.
    if (distance < kNoDistance) distance = kShortestFlight;
    lifeTime = distance / speed;
    ctrlPos = Lerp(startPos, endPos, kControlPointShare);
    // This replaces the interpolated height and does not add to it. Over a distance of 10 at the
    // default rate it is 14, and with both ends at height 0 the shot is at 7 when half its time
    // has passed.
    ctrlPos.y = distance * curveHeightRate;
    if (!IsBlast()) trf->LookAt(CurvePoint(kLookAhead));
}

Vec3 Projectile::CurvePoint(float t) const {
    const float rest = 1 - t;
    return rest * rest * startPos + 2 * t * rest * ctrlPos + t * t * endPos;
}

void Projectile::OnFrame() {
    if (!alive) return;
    timeElapsed += battleController->dt;
    // Capped at 1, where the curve yields exactly the end position.
    const float t = std::min(timeElapsed / lifeTime, 1.f);
    if (!IsBlast()) {
        const Vec3 position = CurvePoint(t);
        trf->SetPosition(position);
        // A frame without movement, as when `dt` is 0, has no direction to turn to.
        if (position != prevPos) trf->SetRotation(LookRotation(position - prevPos));
        prevPos = position;
    }

    // After the game is over a shot still finishes its flight, but hurts nobody.
    const bool harmful = !battleController->isGameOver;
    if (harmful) HitTargets();
    // HitTargets may have ended the shot just now; going on would set off its splash a second
    // time.
    if (!alive || t < 1) return;
    // A splash that touched nobody on the way still goes off at the end point.
    if (harmful && damageRange > 0) HurtMany(damageRange);
    KillSelf();
}

void Projectile::HitTargets() {
    battleController->TraverseEnemyInCircle(trf->Position(), kRadius, isEnemy, [this](Entity* touched) {
        // With a splash, the touched unit only sets it off; who is hurt depends on the wider
        // circle.
        if (damageRange > 0)
            HurtMany(damageRange);
        else
            HurtTarget(touched);
        KillSelf();
        return false;
    });
}

void Projectile::HurtMany(float radius) {
    battleController->TraverseEnemyInCircle(trf->Position(), radius, isEnemy, [this](Entity* unit) {
        HurtTarget(unit);
        return true;
    });
}

void Projectile::HurtTarget(Entity* unit) {
    if (unit->currState == Entity::State::KnockOut) return;
    DebugController::Instance()->ShowDamageNumber(unit->OverheadPosition(), damage);

    const bool knocks = type == SkillType::kKnockBack || type == SkillType::kKnockUp;
    // Damage 30 with odds 2 deals 60. The odds start at 0, so the shooter must set them for both
    // knock types.
    const int dealt = knocks ? SaturatingMul(damage, attackAddOdds) : damage;
    if (type == SkillType::kKnockBack) unit->Repel(trf->Position(), static_cast<float>(repelDegree), dealt);
    if (type == SkillType::kKnockUp) unit->KnockOut(dealt, trf->Position());
    unit->TakeDamage(dealt);
}

void Projectile::KillSelf() {
    if (!alive) return;
    alive = false;
    if (!IsBlast() && !selfTag.empty() && hitEffPrefab) ShowHitEffect();
    trf->SetActive(false);
}

void Projectile::ShowHitEffect() const {
    SceneObject* effect = CacheManager::Instance()->Spawn(selfTag, CacheManager::kHit, hitEffPrefab, trf->Position(),
                                                          battleController->trfEffectParent);
    if (damageRange <= 0) return;
    const auto* made = effect->GetComponent<InitGetAwakeScale>();
    // The range is a radius, so it is doubled: 1.5 scales the effect by 3. Starting from the
    // stored scale keeps a reused effect from growing with each shot.
    effect->SetLocalScale((made ? made->GetInitScale() : Vec3{1}) * damageRange * 2.f);
}

}  // namespace zubdemo::vorn
