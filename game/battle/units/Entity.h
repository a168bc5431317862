#pragma once

#include <limits>
#include <string>
#include <vector>

#include "game/EngineTypes.h"
#include "game/battle/units/UnitRecords.h"
#include "game/foundation/BuffUtil.h"
#include "game/foundation/UnitCategory.h"

class CameraMultiTargetObjective;
struct BossSkillData;
struct SpacialBossData;

namespace engine {
class Material;
}
namespace zubg_brannock {
class Squad;
}

namespace zubdemo::vorn {

class BattleController;
class EntityAnim;
class EntityHitPoint;
class HitPointBar;
class Projectile;

/// One fighter: a soldier, a general or a boss, of either side. The battle controller ticks it; its blows land at
/// the events of its animation clips. Units stand in a holder at the origin, so in battle local and world
/// positions agree.
class Entity : public Component {
public:
    enum class State {
        Standby,  ///< Before and after the battle.
        Battle,   ///< The only state in which it moves and attacks.
        Dead,
        KnockOut,  ///< In the air. It cannot die until it lands.
        EditFormation,
        Repel,
        Stun,
        Intensify,
        doSkill,
    };
    using UnitCategory = vorn::UnitCategory;
    /// Only `Long` matters: such a unit shoots.
    enum class AttackRange { Normal, Mid, Long };

    void Describe(Fields& fields) override;

    // Statistics (Entity.cpp)

    int Level() const { return level; }
    /// Takes the tables' statistics for the level, without bonuses.
    void SetLevel(int newLevel);
    /// Applies percentages to the tables' hit points, damage, attack interval and speed. The ranges stay.
    void SetTotalBuffs(const Buffs& buffs);
    void SetHpByAdBuff(float factor);
    void SetAttackSpeedByAdBuff(float speed) { attack.attackInterval /= speed; }
    void SetMaxHp(int hp) { health.maxHp = health.hp = hp; }
    /// Multiplies the damage.
    void Intensify(int degree);
    /// Takes the row's statistics.
    void SetBossStatistics(const SpacialBossData& row);
    /// The same, and becomes a boss with a hit-point bar.
    void SetBossData(const SpacialBossData& row);
    /// Bosses keep their own look.
    void SetToEnemy(Material material);

    // Life and death (Entity.cpp)

    void JoinBattle();
    void TakeDamage(int damage);
    void KillSelf();
    /// Leaves the field at once, without a death.
    void DestroyQuick();
    /// The battle is over: stops and cheers.
    void MoveHalt();
    void OnEntityKilled(Entity* killed);
    void JoinSquad(zubg_brannock::Squad* squad);
    void LeaveSquad(bool keepMovement);

    /// The trail of a perfect start.
    void ShowPowerupEff();
    /// The glow of the doubled attack speed.
    void ShowPowerupEff2();
    /// For the developer's overlay.
    void ShowRangeCircle();

    // Moving (Entity.Movement.cpp)

    /// One battle frame of a living unit.
    void Tick();
    void MoveTo(Vec3 destination);
    void StopMove();

    // Fighting (Entity.Combat.cpp)

    void SetTarget(Entity* newTarget);
    void GiveupCurrTarget();
    void AddAttacker(const Entity* attacker);
    void RemoveAttacker(const Entity* attacker);
    void OnAttackTrigger();
    void OnSkillTrigger() { OnAttackTrigger(); }
    void HurtTarget(Entity* target);
    /// Where a damage number appears.
    Vec3 OverheadPosition() const;
    /// What it shoots, and what shows where it hits; either may be empty.
    Template ProjectilePrefab() const { return weaponPrefab; }
    Template HitEffectPrefab() const { return hitPrefab; }

    // Knock-backs, knock-ups and casts (Entity.Interruptions.cpp). They may overlap; when the last one ends, the
    // unit returns to the state it had before the first.

    /// Slides `distance` away from `origin`. It deals no damage, but a `damage` that will kill freezes the pose.
    void Repel(Vec3 origin, float distance, int damage);
    void EndRepel();
    void KnockOut(int damage, Vec3 origin);
    void BackKnockOut();
    void EndCast();

    // Boss skills (Entity.Skills.cpp)

    /// `attachName` is the pool tag of the skill's ground effect; empty for none.
    void SetSkillData(const BossSkillData& row, std::string_view attachName);
    void StopSkillReleaseTimer();
    /// Null for an empty name.
    SceneObject* GetBossSkillAttach(std::string_view name);

    bool alive = true;
    bool isEnemy = false;
    bool isGeneral = false;
    bool isBoss = false;
    State currState = State::Standby;
    UnitCategory unitCat = UnitCategory::SwordMan;
    AttackRange rangeType = AttackRange::Normal;
    /// Unique within the run, from 1; 0 until the unit is registered.
    int entityId = 0;
    Ref<EntityHitPoint> hitPoint;
    Ref<BattleController> battleController;
    Ref<SceneObject> trfEntity;
    Ref<Collider> phyCollider;
    Ref<EntityAnim> anim;

    zubg_brannock::Attack attack;
    zubg_brannock::Movement movement;
    zubg_brannock::Health health;
    zubg_brannock::GridCoord gridCoord;
    /// The ids of the units whose target this one is.
    std::vector<int> attackers;

    Ref<zubg_brannock::Squad> currSquad;
    bool isInSquad = false;
    bool rotateWithSquad = false;
    /// The offset from the squad's position.
    Vec3 squadPos;

    /// Shows a hit-point bar in special levels.
    bool isShowBloodUI = false;
    bool isHaveSkill = false;
    /// The strengthening skill's aura is on this unit.
    bool isBuffOpen = false;

    // Units steer themselves, so what would drive a navigation agent does nothing.
    void EnableNavAgent(bool /*enable*/) {}
    void SetNavAgentUpdateRotation(bool /*update*/) {}
    void SetNavAgentUpdatePosition(bool /*update*/) {}
    void SetNavAgentDestination(Vec3 /*destination*/) {}
    bool NavAgentEnabled() const { return false; }

    // Nothing uses these yet.
    void Stun(int /*degree*/) { currState = State::Stun; }
    void OnStucked();
    void RemovePowerupEff();
    void SetInitRush() {}
    void ExeRegroup() {}
    static constexpr float EPSILON = std::numeric_limits<float>::denorm_min();
    Vec3 formPos;
    bool checkflag = false;
    bool isCharging = false;
    int currTreenode = 0;
    std::string UIBloodPath;

private:
    static inline const Vec3 ZERO_VEC3{};

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void OnPhysicsStep() override;

    void RemoveTarckFromCamera(const Message& message);
    void UpdateBloodUI();
    void RemoveBloodUI();
    void LeaveField();

    bool IsRushing() const;
    void AddNeighbourForces();
    /// Returns whether the unit is outside a square map.
    bool AddBoundaryForce();
    void LeaveSquadOnContact();
    void MoveStep(bool isOut);

    void LockTarget();
    void AttackStep();
    /// Returns whether the unit now faces that way.
    bool TurnTowards(Vec3 direction);
    void ExeHitTarget();
    void DoShortRangeAttack();
    void DoLongRangeAttack();
    /// A pooled projectile that carries this unit's blow, not yet launched.
    Projectile* SpawnProjectile(std::string_view tag, std::string_view kind, Template origin, Vec3 position);

    /// Called before an interruption begins.
    void RememberState();
    /// Takes the state of the strongest interruption in progress, or else the remembered one.
    void BackState();

    void CoolSkill();
    void CastSkill();
    void ReleaseSkill();
    void StrengthenAllies();
    void AttachAura();
    void ReleaseAura();
    void LaunchBlast();
    void ScatterGroundEffects();

    int level = 1;
    Template weaponPrefab;
    Template hitPrefab;
    /// Seconds until the next search for a target.
    float detectTimer = 0;
    float attackDistSq = 0;
    /// What is left of the velocity on a square map, per second of frame time.
    float force_R = 0.01f;
    /// The push of a square boundary, per unit of overshoot.
    float boundForce = 2000;

    State lastState = State::Standby;
    int knockBacks_ = 0;
    bool airborne_ = false;
    bool casting_ = false;

    Ref<TrailRenderer> powerupEff;
    Ref<SceneObject> powerupEff2;
    /// The last hit effect.
    Ref<SceneObject> eff;
    Ref<CameraMultiTargetObjective> targetObj;
    Ref<HitPointBar> bloodUIObj;
    float BloodUIMax = 0;
    float BloodUICurrent = 0;
    /// The bar has its colours.
    bool isDye = false;

    int skillId = 0;
    int type = 0;
    int skillCD = 0;
    int skillRange = 0;
    int buffAllAddOdds = 0;
    int attackAddOdds = 0;
    int flyDegree = 0;
    int repelDegree = 0;
    /// Seconds from the cast to its effect.
    float releaseTime = 0;
    std::string AttachStr;
    /// The skill is cooling down, and has been for `testTime` seconds.
    bool isSkillReleased = true;
    float testTime = 0;
    bool isCanReleaseSkill = false;
    Tween _skillReleaseTimer;
    Ref<SceneObject> BossMage2BuffAdd;
    /// Plays when the skill takes effect. The blast itself is gone too soon to be seen.
    Ref<SceneObject> skillEffect_;
};

}  // namespace zubdemo::vorn

using zubdemo::vorn::Entity;
