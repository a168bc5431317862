// A boss's skill: its cool-down, its cast and its effect.

#include "game/battle/units/Entity.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/BattleController.h"
#include "game/battle/CacheManager.h"
#include "game/battle/units/EntityAnim.h"
#include "game/battle/units/EntityHitPoint.h"
#include "game/battle/units/Projectile.h"
#include "game/foundation/GameData.h"
#include "game/foundation/tables/TableRecords.h"

namespace zubdemo::vorn {
namespace {

constexpr float kBossAuraScale = 1.3f;
constexpr float kSoldierAuraScale = 1.5f;
constexpr float kShakeSeconds = 1;
constexpr int kMinGroundEffects = 3;
constexpr int kMaxGroundEffects = 6;
constexpr int kNearestGroundEffect = 2;
constexpr float kGroundEffectLift = 0.1f;

}  // namespace

void Entity::SetSkillData(const BossSkillData& row, std::string_view attachName) {
    isHaveSkill = true;
    skillId = row.skillid;
    type = row.type;
    skillCD = row.cd;
    skillRange = row.skillRange;
    buffAllAddOdds = row.buffnum;
    attackAddOdds = row.damagenum;
    flyDegree = row.fly;
    repelDegree = row.repel;
    releaseTime = row.casttime;
    if (!attachName.empty()) AttachStr = attachName;
}

// The flags take the skill round a cycle: isSkillReleased lets it cool, isCanReleaseSkill turns
// the next blow into a cast, and ReleaseSkill starts the cooling again. As isSkillReleased begins
// as true, the first cast also waits for a full cool-down.
void Entity::CoolSkill() {
    if (!isSkillReleased) return;
    testTime += battleController->dt;
    if (testTime < static_cast<float>(skillCD)) return;
    isSkillReleased = false;
    isCanReleaseSkill = true;
    testTime = 0;
}

// RememberState has to come before BackState changes the state to doSkill. A timer still pending
// is killed before the new one starts, so that the two do not run together.
void Entity::CastSkill() {
    isCanReleaseSkill = false;
    RememberState();
    casting_ = true;
    BackState();
    anim->PlaySkill();
    StopSkillReleaseTimer();
    _skillReleaseTimer = After(releaseTime, [this] { ReleaseSkill(); });
}

void Entity::StopSkillReleaseTimer() {
    std::exchange(_skillReleaseTimer, {}).Kill();
}

// Runs by timer, whatever the state: a knock-back or knock-up during the cast does not cancel the
// effect, while KillSelf and DestroyQuick stop the timer.
void Entity::ReleaseSkill() {
    if (health.hp <= 0) return;
    if (skillEffect_) skillEffect_->Restart();
    if (type == SkillType::kStrengthen) {
        StrengthenAllies();
    } else {
        LaunchBlast();
        if (!AttachStr.empty()) ScatterGroundEffects();
        GameData::Instance()->ShakeTime = kShakeSeconds;
    }
    isSkillReleased = true;
}

void Entity::StrengthenAllies() {
    for (Entity* ally : battleController->enemies) {
        if (ally->health.hp <= 0) continue;
        if (!ally->isBuffOpen) ally->AttachAura();
        // Multiplies the present damage, so repeated casts compound: 10 with a factor of 2 becomes
        // 20, then 40.
        ally->Intensify(buffAllAddOdds);
    }
}

void Entity::AttachAura() {
    CacheManager* cache = CacheManager::Instance();
    BossMage2BuffAdd =
        cache->Spawn(PoolTags::kAura, CacheManager::kHit, cache->BossMage2BuffAdd, Owner()->Position(), Owner());
    BossMage2BuffAdd->SetLocalScale(isBoss ? kBossAuraScale : kSoldierAuraScale);
    isBuffOpen = true;
}

// Hands the aura back to the cache instead of destroying it. It hangs under the unit, so this has
// to happen before the unit itself is destroyed.
void Entity::ReleaseAura() {
    if (!BossMage2BuffAdd) return;
    BossMage2BuffAdd->SetActive(false);
    BossMage2BuffAdd->SetParent(CacheManager::Instance()->Owner(), Keep::Local);
    BossMage2BuffAdd = nullptr;
}

void Entity::LaunchBlast() {
    const Vec3 place = Flattened(hitPoint->Position());
    Projectile* blast =
        SpawnProjectile(PoolTags::kBossSkill, CacheManager::kHit, CacheManager::Instance()->BossSkill, place);
    SceneObject* body = blast->Owner();
    const float height = body->LocalScale().y * body->RequireComponent<Renderer>()->LocalBounds().Size().y;
    // Lifts the blast by half its height: a scale of 2 and bounds 3 high give 6, so it rises by 3.
    body->SetPosition(place + kUp * (height / 2));

    blast->damageRange = static_cast<float>(skillRange);
    blast->type = type;
    blast->buffAllAddOdds = buffAllAddOdds;
    blast->attackAddOdds = attackAddOdds;
    blast->flyDegree = flyDegree;
    blast->repelDegree = repelDegree;
    // The aim is the caster's own position and not the target's. The values above have to be in
    // place before the launch.
    blast->Launch(Owner()->Position());
}

void Entity::ScatterGroundEffects() {
    const auto range = static_cast<float>(skillRange);
    const int count = Random::Range(kMinGroundEffects, kMaxGroundEffects + 1);
    for (int i = 0; i < count; ++i) {
        const float angle = static_cast<float>(i * Random::Range(0, 360)) * kDegToRad;
        // The lift is small beside the range: at range 5 and angle 0 the direction is about (1,
        // 0.02, 0), so at distance 4 the effect lies 0.08 up. The first effect has angle 0
        // whatever the draw, since i is 0.
        const Vec3 direction = Normalized({std::cos(angle) * range, kGroundEffectLift, std::sin(angle) * range});
        const auto distance = static_cast<float>(Random::Range(kNearestGroundEffect, skillRange));
        SceneObject* effect = GetBossSkillAttach(AttachStr);
        effect->SetPosition(Owner()->Position() + direction * distance);
        effect->SetActive(true);
    }
}

SceneObject* Entity::GetBossSkillAttach(std::string_view name) {
    CacheManager* cache = CacheManager::Instance();
    return name.empty() ? nullptr : cache->Take(name, CacheManager::kHit, cache->Boss_Mage_1_Attach);
}

}  // namespace zubdemo::vorn
