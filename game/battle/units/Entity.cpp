/*
 * Sets a unit up, gives it its statistics, and takes it in and out of battle and squads. OnCreated
 * finds the components and fills in level 1; later setters overwrite the same attack, movement and
 * health records, so for each value the last call wins. JoinBattle opens the fight, which ends for
 * the unit through MoveHalt, KillSelf or DestroyQuick. The last two stop the skill timer and
 * release the aura before LeaveField takes the unit off the field. The hit-point bar lives outside
 * the unit, is refreshed in the physics step and needs its own removal.
 */
#include "game/battle/units/Entity.h"

#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Fields.h"
#include "game/battle/BattleController.h"
#include "game/battle/camera/CameraMultiTargetObjective.h"
#include "game/battle/effects/HitPointBar.h"
#include "game/battle/squads/Squad.h"
#include "game/battle/units/EntityAnim.h"
#include "game/battle/units/EntityHitPoint.h"
#include "game/devtools/DebugController.h"
#include "game/foundation/EventUtil.h"
#include "game/foundation/GameData.h"
#include "game/foundation/tables/TableRecords.h"
#include "game/screens/WindowsManager.h"

namespace zubdemo::vorn {
namespace {

/// Generous, so that the list seldom grows during a battle.
constexpr std::size_t kUsualAttackers = 32;
const Vec3 kTrailPlace{0, 0.3f, -0.12f};
const Vec3 kGeneralTrailPlace{0, 0.4f, -0.3f};
constexpr float kGeneralTrailScale = 4;
const Vec3 kGlowPlace{0, 1, 0};

}  // namespace

REGISTER_COMPONENT(Entity);

void Entity::Describe(Fields& fields) {
    fields.Choice("unitCat", unitCat, {"SwordMan", "Axe", "Spearman", "Archer", "Mage", "Paladin"});
    fields.Choice("rangeType", rangeType, {"Normal", "Mid", "Long"});
    fields.Optional("isGeneral", isGeneral);
    fields.Optional("isBoss", isBoss);
    fields.Optional("weaponPrefab", weaponPrefab);
    fields.Optional("hitPrefab", hitPrefab);
    fields.Optional("skillEffect", skillEffect_);
    fields.Check(rangeType != AttackRange::Long || weaponPrefab, "a long-range unit needs a weaponPrefab");
}

void Entity::OnCreated() {
    trfEntity = Owner();
    phyCollider = Owner()->GetComponent<SphereCollider>();
    anim = Owner()->RequireComponent<EntityAnim>();
    targetObj = Owner()->GetComponentInChildren<CameraMultiTargetObjective>();
    if (const SceneObject* child = Owner()->Find("_HitPoint")) hitPoint = child->GetComponent<EntityHitPoint>();
    if (!hitPoint) Log::Error("Entity HitPoint not found");
    if (auto* agent = Owner()->GetComponent<NavigationAgent>()) agent->Destroy();
    SetLevel(1);
}

void Entity::OnEnabled() {
    EventUtil::Subscribe(Msg::kGameEvt, {this, &Entity::RemoveTarckFromCamera});
}

void Entity::OnDisabled() {
    EventUtil::Unsubscribe(Msg::kGameEvt, {this, &Entity::RemoveTarckFromCamera});
}

void Entity::OnDestroyed() {
    RemoveBloodUI();
}

// Soldiers drop out of the camera's tracking when a hero level starts; generals stay.
// battleController may still be unset here, hence the lookup.
void Entity::RemoveTarckFromCamera(const Message& message) {
    if (!message.Is(GameEvt::kStartBattle) || isGeneral || !targetObj) return;
    if (!battleController) battleController = BattleController::Instance();
    if (battleController->IsSpecialLevelOf(SpecialLevelType::kHero)) targetObj->RemoveTracking();
}

void Entity::SetLevel(int newLevel) {
    level = newLevel;
    const auto base = GameData::Instance()->GetUnitAttrs(unitCat, level, isGeneral);
    SetMaxHp(SaturatingCast<int>(base[BuffUtil::ATTR_HP]));
    attack.damage = SaturatingCast<int>(base[BuffUtil::ATTR_ATTACK]);
    attack.attackInterval = base[BuffUtil::ATTR_ATTACK_SPEED];
    attack.attackRange = base[BuffUtil::ATTR_ATTACK_RANGE];
    attack.damageRange = base[BuffUtil::ATTR_DMG_RANGE];
    movement.maxSpeed = base[BuffUtil::ATTR_SPEED];
    movement.angularSpeed = GameData::Instance()->gameSettings.unitAngularSpeed * kDegToRad;
}

// Starts from the tables and not from the present values, so repeated calls do not pile up
// bonuses. It also refills the hit points and discards what SetHpByAdBuff, SetAttackSpeedByAdBuff
// or Intensify did before.
void Entity::SetTotalBuffs(const Buffs& buffs) {
    const auto base = GameData::Instance()->GetUnitAttrs(unitCat, level, isGeneral);
    SetMaxHp(SaturatingCast<int>(BuffUtil::ApplyBuff(base, buffs, BuffUtil::ATTR_HP)));
    attack.damage = SaturatingCast<int>(BuffUtil::ApplyBuff(base, buffs, BuffUtil::ATTR_ATTACK));
    attack.attackInterval = BuffUtil::ApplyDebuff(base, buffs, BuffUtil::ATTR_ATTACK_SPEED);
    movement.maxSpeed = BuffUtil::ApplyBuff(base, buffs, BuffUtil::ATTR_SPEED);
}

// Works on the present maximum, so calls compound, and refills the health: 100 with a factor of
// 1.5 becomes 150 of 150.
void Entity::SetHpByAdBuff(float factor) {
    SetMaxHp(SaturatingCast<int>(static_cast<float>(health.maxHp) * factor));
}

void Entity::SetBossStatistics(const SpacialBossData& row) {
    SetMaxHp(SaturatingCast<int>(row.hp));
    attack.damage = SaturatingCast<int>(row.at);
    attack.attackInterval = row.atspeed;
    attack.attackRange = row.atrange;
    attack.damageRange = row.attScope;
    movement.maxSpeed = row.speed;
}

void Entity::SetBossData(const SpacialBossData& row) {
    isBoss = true;
    isShowBloodUI = true;
    SetBossStatistics(row);
}

void Entity::Intensify(int degree) {
    attack.damage = SaturatingMul(attack.damage, degree);
}

// isBoss has to be set before this, or the boss loses its own materials; a second call does
// nothing.
void Entity::SetToEnemy(Material material) {
    if (isEnemy) return;
    isEnemy = true;
    if (isBoss) return;
    for (ModelRenderer* renderer : Owner()->GetComponentsInChildren<ModelRenderer>()) renderer->SetMaterial(material);
}

void Entity::JoinBattle() {
    currState = State::Battle;
    attackers.reserve(kUsualAttackers);
    anim->PlayWalk();
    ShowRangeCircle();
}

void Entity::ShowRangeCircle() {
    DebugController::Instance()->ShowRangeCircle(entityId, Owner(), attack.attackRange, unitCat, isGeneral);
}

// Clamped at 0: 30 hit points less 50 leave 0. A hit on a unit already at 0 calls KillSelf again,
// which returns early for the dead.
void Entity::TakeDamage(int damage) {
    health.hp = std::max(SaturatingSub(health.hp, damage), 0);
    if (health.hp == 0) KillSelf();
}

// In the air only the timer and the aura are dealt with; BackKnockOut calls again at the landing
// for the rest. The state is Dead before the controller hears of it, so a further call during that
// returns early.
void Entity::KillSelf() {
    StopSkillReleaseTimer();
    ReleaseAura();
    if (currState == State::Dead || currState == State::KnockOut) return;

    LeaveField();
    currState = State::Dead;
    if (battleController) {
        battleController->OnEntityKilled(this);
        battleController->AddToDeadPool({this});
    }
    anim->PlayDie();
    LeaveSquad(false);
}

// Neither reports a kill to the controller nor plays the death animation, and it leaves currState
// alone.
void Entity::DestroyQuick() {
    StopSkillReleaseTimer();
    ReleaseAura();
    LeaveField();
    LeaveSquad(true);
    Owner()->Destroy();
}

void Entity::LeaveField() {
    DebugController::Instance()->RemoveRangeCircle(entityId);
    alive = false;
    if (SceneObject* cube = Owner()->Find("Cube")) cube->Destroy();
}

void Entity::MoveHalt() {
    // lastState is set too, so that a knock-back or knock-up still in progress ends in Standby and
    // not back in Battle. With casting_ cleared, a later EndCast changes nothing.
    currState = lastState = State::Standby;
    casting_ = false;
    anim->PlayVictory();
    StopMove();
}

void Entity::OnEntityKilled(Entity* killed) {
    if (attack.target == killed) {
        GiveupCurrTarget();
        StopMove();
    }
    RemoveAttacker(killed);
}

void Entity::JoinSquad(zubg_brannock::Squad* squad) {
    if (currSquad != squad) LeaveSquad(true);
    currSquad = squad;
    isInSquad = true;
    squad->AddMember(this);
}

void Entity::LeaveSquad(bool keepMovement) {
    // Tests currSquad and not isInSquad, because KnockOut clears the flag alone; such a unit still
    // has to be taken off its squad.
    if (currSquad) {
        if (keepMovement) {
            // MoveStep does not update a member's own velocity, so the squad's is taken over to
            // let the unit go on at the same pace.
            movement.acceleration = currSquad->acceleration;
            movement.velocity = currSquad->velocity;
        }
        currSquad->RemoveMember(this);
    }
    currSquad = nullptr;
    rotateWithSquad = false;
    isInSquad = false;
}

void Entity::ShowPowerupEff() {
    if (powerupEff) return;
    SceneObject* trail = BattleController::Instance()->CreatePowerupTrail(Owner(), false);
    powerupEff = trail->GetComponentInChildren<TrailRenderer>();
    trail->SetLocalPosition(isGeneral ? kGeneralTrailPlace : kTrailPlace);
    if (isGeneral) trail->SetLocalScale(kGeneralTrailScale);
}

void Entity::ShowPowerupEff2() {
    if (isGeneral || powerupEff2) return;
    powerupEff2 = BattleController::Instance()->CreatePowerupTrail(Owner(), true);
    powerupEff2->SetLocalPosition(kGlowPlace);
}

void Entity::RemovePowerupEff() {
    if (powerupEff) powerupEff->Owner()->Destroy();
    powerupEff = nullptr;
}

void Entity::OnPhysicsStep() {
    // A bar already on screen keeps the update running after isShowBloodUI is cleared, so that
    // UpdateBloodUI can remove it.
    if ((isShowBloodUI || bloodUIObj) && BattleController::Instance()->isCombat) UpdateBloodUI();
}

void Entity::UpdateBloodUI() {
    if (!BattleController::Instance()->isSpecial || health.hp <= 0) isShowBloodUI = false;
    if (!isShowBloodUI) return RemoveBloodUI();

    BloodUIMax = static_cast<float>(health.maxHp);
    BloodUICurrent = static_cast<float>(health.hp);
    if (!bloodUIObj)
        bloodUIObj = HitPointBar::Create(GameData::Instance()->BloodUIObj, WindowsManager::_instance()->Owner());
    if (!std::exchange(isDye, true)) bloodUIObj->Dye(isEnemy);
    bloodUIObj->Show(BloodUICurrent / BloodUIMax, Owner()->Position());
}

// The bar is created under the window manager and not under the unit, so OnDestroyed has to call
// this. Resetting isDye lets a new bar get its colours.
void Entity::RemoveBloodUI() {
    if (bloodUIObj) bloodUIObj->Owner()->Destroy();
    bloodUIObj = nullptr;
    isDye = false;
}

}  // namespace zubdemo::vorn
