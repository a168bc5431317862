#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/EngineTypes.h"
#include "game/battle/GameUtils.h"
#include "game/battle/maps/MapSelect.h"
#include "game/battle/spatial/QuadBounds.h"
#include "game/battle/units/UnitRecords.h"
#include "game/foundation/BuffUtil.h"
#include "game/foundation/Singleton.h"
#include "game/foundation/util/FastArray.h"

class CameraMultiTargetObjective;
class CameraMultitarget;
class Air_DropItem;
class AltarItem;
struct Air_DropAwardModel;
struct BossSkillData;
struct SpacialBossData;
struct SpacialMapData;

namespace engine {
class Material;
}
namespace zubg_brannock {
class Collision;
class MapBoundary;
class SquadController;
}  // namespace zubg_brannock
namespace zubgame::art {
class UIGiftBoxWindow;
}
namespace zublib::quadtree {
template <class T>
class QuadTree;
}

namespace zubdemo::vorn {

class Formation;
class Grave;
class StartBattleArrow;

/// The values of a special level's `type`.
namespace SpecialLevelType {
inline constexpr int kBoss = 1;
/// Only the generals fight.
inline constexpr int kHero = 2;
inline constexpr int kWaves = 3;
}  // namespace SpecialLevelType

/// Runs the battles, one after another: it prepares the field, starts the fight when the arrow is stopped, ticks the
/// units, announces the result, and clears the field when the result screen closes.
class BattleController : public Singleton<BattleController> {
public:
    BattleController();
    ~BattleController() override;

    void Describe(Fields& fields) override;

    // Preparing and clearing the field (BattleController.cpp)

    void MyAwake();
    /// Prepares the first field and starts the arrow.
    void StartMe();
    /// Prepares the field of the player's present stage.
    void InitBattleFields();
    /// A result screen has closed: clears the field and, half a second from now, prepares the next.
    void OnDrawCallBack();
    void ClearBattleFields();
    /// Fills the pools of projectiles and hit effects for the units on the field, so that the battle's busiest
    /// moments need not make any.
    void ReservePools();

    /// Show and hide the frames of the board's cells.
    void InitPlayerFormationGrids() { ShowCellFrames(true); }
    void HidePlayerFormationGrids() { ShowCellFrames(false); }

    /// Makes the altar the first time.
    void ShowAltarItem();
    void HideAltarItem();
    /// Null once the battle has started.
    Entity* FindGeneralInScene(bool isEnemy) const;
    void SetGeneralLevel(int newLevel, bool isEnemy);
    /// Plays the general's level-up effect.
    void PlayerHeroLevelUp();

    /// Whether taps reach the objects of the field.
    void ResetMainCameraPhysicsRaycaster(bool enable);
    /// Whether the camera keeps the enemy in view or closes in on the board. `isPause` leaves its speeds and its
    /// lens alone.
    void SetEnemysCamereFollow(bool isFollow, bool isPause);
    MapSelect& MapSelector() { return mapSelect; }

    // From the start of the fight to its result (BattleController.Flow.cpp)

    /// Ends dragging on the board, and sets the player's multipliers for the coming battle.
    void SetFightStartState(bool fightStart, float attackSpeed, float hpMultiple);
    void StartBattle(Vec3 rushDirection);
    /// Does nothing unless a battle runs, so a battle ends once.
    void OnGameOver(bool victory);
    /// Counts the attempts in a row at one stage.
    void CountChallenges(bool victory);
    /// The developer's shortcuts.
    void QuickEnd();
    void QuickDefeat();

    /// The bonuses of the arrow's multiplier; none for a multiplier below 1.
    std::optional<Buffs> GetArrowBuffs() const;
    float CurrPowerup() const { return currPowerup; }
    float CurrAttackSpeed() const { return currAttackSpeed; }
    void SetCurrAttackSpeed(float speed) { currAttackSpeed = speed; }
    float CurrHpAdBuff() const { return currHpAdBuff; }
    void SetCurrHpAdBuff(float factor) { currHpAdBuff = factor; }
    /// From the end of a battle until the next field is made ready.
    bool GameResultStarted() const { return gameResultStarted_; }
    void SetGameResultStarted(bool started) { gameResultStarted_ = started; }

    // The units (BattleController.Units.cpp)

    void AddEntity(Entity* entity);
    /// Brings a unit into the running battle.
    void EntityJoinBattle(Entity* entity);
    /// The nearest living unit of the other side; null when there is none.
    Entity* GetAttackTarget(const Entity* entity) const;

    // The callbacks of these walks may kill units and start further walks.
    void TraverseEntity(zublib::quadtree::QuadBounds rect, GameUtils::OnEntityFound callback);
    void TraverseAllEntity(zublib::quadtree::QuadBounds rect, GameUtils::FoundOneEntity callback);
    /// The opponents of the side `isEnemy` whose hit circles reach into the sphere.
    void TraverseEnemyInCircle(Vec3 center, float radius, bool isEnemy, GameUtils::OnEntityFound callback);

    void OnEntityKilled(Entity* entity);
    void AddToDeadPool(const zubg_brannock::Death& death) { deathPool.AddOnce(death); }
    void CreateGrave(const Entity* entity);
    void AddGrave(Grave* grave);
    void RemoveGraves();
    /// The trail of a perfect start, or with `isBody` the glow of the doubled attack speed.
    SceneObject* CreatePowerupTrail(SceneObject* parent, bool isBody) const;

    // BattleController.CoinLabel.cpp

    /// Lets "+gold" rise from a place on the field. An action is called after a second, and makes it rise higher.
    /// A label that would come to rest over one still shown waits until that one has gone.
    void PlayGoldDrop(Vec3 worldPosition, std::int64_t gold, std::function<void()> action = {});

    // Special levels (BattleController.Special.cpp)

    /// An unknown id is logged and leaves the field as it is.
    void StartSpecialLevel(int id, int times);
    void FightSpecialAgain();
    /// Destroys the enemy's units that are not in the battle.
    void ClearEnemyGrid();
    bool IsSpecialLevelOf(int levelType) const;
    int GameStageSpecial() const { return _gameStageSpecial; }
    // Null when the table has no such row.
    static const SpacialMapData* GetSpecialMapData(int id);
    static const SpacialBossData* GetCurrentBossData(int id);
    static const BossSkillData* GetCurrentBossKillData(int id);
    /// For the column "model" of the table "boss"; empty when there is none.
    static Template BossTemplate(const std::string& model);
    /// Reads pairs (x, z).
    static std::vector<Vec3> IntArrayParseVectorArray(std::span<const int> values);

    // Waves (BattleController.Waves.cpp)

    /// The spawn points with these numbers, counted from 1.
    static std::vector<Ref<SceneObject>> GetCurrentSpawnTransform(std::span<const int> indices);
    /// Has the next wave come after `delay` seconds of game time.
    void SpawnEnemy(float delay);
    void CreateEnemyForSpecialLevel(std::span<const Ref<SceneObject>> spawnPoints,
                                    std::span<const std::string> soldierTypes, int level, int count, Material material,
                                    int levelType);
    /// The place of a wave's soldier: rows of five, filled from the middle.
    Vec3 GetRefreshSildierTrans(const SceneObject* spawnPoint, int index) const;

    // Air drops (BattleController.AirDrop.cpp)

    /// Brings back the carrier that ran away, or perhaps a new one.
    void CheckAir_DropAward();
    /// A carrier with the award in this row of the table, or with kRandomAward.
    void CreateAir_DropItem(int index);
    static constexpr int kRandomAward = -1;
    /// True shows the carrier again. False scares it off, and lets no new one come to this field.
    void HideAir_DropObj(bool isHide);
    /// The carrier has been tapped: opens its box.
    void Air_DropUsed();
    /// The box's video has been watched.
    void GetAir_DropAward();
    /// Closes the box, taken or not.
    void ResetAir_DropUI();
    /// The carrier has walked off the field.
    void ClearAir_DropData();

    // The scene

    /// What stands below these two joins the battle when it starts.
    Ref<SceneObject> playerFormationGrid, enemyFormationGrid;
    /// The holders of the armies that come from maps.
    Ref<SceneObject> MySoldierParent, EnemyParent;
    Ref<SceneObject> playerGeneralSpawnPoint, enemyGeneralSpawnPoint;
    Ref<SceneObject> trfGraveParent, trfProjectileParent, trfUnitParent, trfEffectParent;
    Ref<SceneObject> entityParent, corePoint;
    /// The altar switches the camera markers below this.
    Ref<SceneObject> TransformForGetCameraMultiTargetObject;
    /// The battle's coin counter, into which the gold box's coins fly.
    Ref<SceneObject> BattleGoldParent;
    Ref<CameraMultitarget> battleCamera;
    Ref<StartBattleArrow> battleArrow;
    Ref<zubg_brannock::MapBoundary> mapBoundary;
    /// Null until it is first shown.
    Ref<AltarItem> AltarItem_;
    Ref<SceneObject> PlayerLevelUpEffect;
    /// The gold box of a special victory.
    Ref<SceneObject> BoxOldObj;
    Template SoldierLightEffect;
    /// Enemy generals appear in normal stages, and the bosses of a hero level become generals.
    bool HaveEnemyGeneral = false;

    // The state, in the order in which a battle goes through it

    bool battleFieldInited = false;
    /// A fight button has been pressed on this field.
    bool isCombat = false;
    bool battleWillStart = false;
    bool battleStarted = false;
    bool isGameOver = false;

    bool isSpecial = false;
    /// Null outside special levels, and once the result has been announced.
    const SpacialMapData* specialLevelData = nullptr;
    /// Waves are still to come.
    bool isRefresh = false;
    int attackWave = 0;
    /// 2 while the double-coin bonus runs, as of the last kill.
    int goldDropMultiple = 1;

    /// The time step and the game clock of the last battle frame.
    float dt = 0;
    double gameTime = 0;
    /// `entities` keeps the dead until they get their graves; the other two hold the living only.
    EntityList entities, players, enemies;
    FastArray<Ref<Grave>> graves;
    /// Of the running or the last battle.
    std::unique_ptr<zublib::quadtree::QuadTree<Entity>> unitTree;
    std::unique_ptr<zubg_brannock::SquadController> squadController;
    std::unique_ptr<zubg_brannock::Collision> collision;

    // Nothing uses these yet.
    static constexpr float FORMATION_MARGIN = 2.2f;
    Formation* CreateFormation(bool isEnemy);
    Formation* CreateFormation(bool isEnemy, std::span<Entity* const> members);
    void InitTestConfig() {}
    static Material GetEnemyTestMaterial();
    Entity* FindEntity(int id) const;
    void RemoveEntity(Entity* entity);
    template <class T>
    static const T& RandomTItem(const std::vector<T>& items) {
        return Random::Pick(items);
    }
    int GameModeSpecial() const { return _gameModeSpecial; }

private:
    static constexpr float LARGE_NUM = 1e10f;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void HandleMessage(const Message& message);
    void HandleGuideMessage(const Message& message);

    void CreateHolders();
    void UseScenery(SceneObject* scenery);
    void CreateArmies();
    void CreateEnemyGeneral();
    Entity* CreatePlayerGeneral();
    void ShowCellFrames(bool show);
    static void DestroyUnitsUnder(SceneObject* holder);

    void StopArrowAndStart();
    void EnlistUnitsUnder(SceneObject* holder);
    void InitBattleEntities();
    void SetupPlayerBuffs();
    Routine CenterCamera();
    void CheckBattleEnd();
    void TrackMilestoneWin() const;
    void RecordOutcome(bool victory) const;
    void AnnounceResult(bool victory);

    void Enlist(Entity* entity);
    void Deploy(Entity* entity);
    void DropCoins(const Entity& enemy);
    void UpdateDeadPool();

    void InitChallengeBattleFields(const SpacialMapData& level);
    void CreateBosses(const SpacialMapData& level);
    void CreateBoss(const SpacialBossData& row, Vec3 position, Material material);
    void RewardSpecialVictory();
    void DropGoldBox();

    void StartWaves(const SpacialMapData& level);
    void StopWaves();
    void OnSpawnFinished();
    SceneObject* RandomSoldierSpawnItem(std::span<const Ref<SceneObject>> spawnPoints);
    const std::string& RandomSoldierTypeItem(std::span<const std::string> soldierTypes);

    void ScheduleAir_DropCheck();
    /// Takes the carrier off the field until the next check.
    void SuspendAir_Drop();
    void EndCarrierVisit();
    void ResetAir_DropObject();
    void ResetAir_DropShowedTime() { air_DropShowedTime = 0; }
    void ResetAir_DropAwardOdds() { air_DropAwardOdds = kBaseAirDropOdds; }
    void ResetCurrentAir_DropAward() { CurrentAir_DropAward = nullptr; }

    MapSelect mapSelect;
    /// Keeps the board and the altar in view until the battle starts.
    Ref<CameraMultiTargetObjective> boardMarker_;
    Template powerupTrail, superPowerupTrail, SoldierSuperEffect;
    /// The camera's least distance: as the scene has it, and after a special victory.
    float initialMinDistance = 0;
    float specialMinDistance = 90;
    /// The next step of a reset in progress.
    Tween resetTimer_;

    /// Where a coin label rests at the top of its rise, and the real seconds between which it shows.
    struct RestingLabel {
        Rect place;
        double from = 0, until = 0;
    };
    std::vector<RestingLabel> restingLabels_;
    /// Seconds from now until a label that will rest at `place` overlaps none, at least `least`.
    float CoinLabelWait(const Rect& place, float least);

    float currPowerup = 1;
    /// 0 is a perfect stop, 3 a miss.
    int currPowerlevel = 1;
    float currAttackSpeed = 1;
    float currHpAdBuff = 1;
    bool gameResultStarted_ = false;

    int unitId_ = 0;
    FastArray<zubg_brannock::Death> deathPool;
    /// The finds of the walks in progress. Each walk appends its own and takes them off again.
    std::vector<Ref<Entity>> tmpList;

    int _gameStageSpecial = 0;
    /// The attempt count that the carousel passed.
    int _gameTimesSpecial = 0;
    int type = 0;
    std::vector<Ref<SceneObject>> soldierSpawn;
    std::vector<std::string> randomSoldier;
    int spawnInterval = 0;
    int spawnTimes = 0;
    int soldierLevel = 0;
    int soldierNum = 0;
    Tween RefreshTween;
    /// The spacing of a wave's soldiers.
    float intervalRefresh = 1.5f;
    /// The spawn point and the soldier type of the last wave, whatever its level.
    int oldTrans = -1;
    int oldsoldier = -1;

    static constexpr float updateAir_DropTweenTime = 0.5f;
    static constexpr int kBaseAirDropOdds = 20;
    static constexpr int maxAir_DropShowedTime = 3;
    Tween ChecjAir_Drop_Tween;
    /// In percent, that the next check brings a carrier.
    int air_DropAwardOdds = kBaseAirDropOdds;
    /// The battles that the present carrier has run away from.
    int air_DropShowedTime = 0;
    const Air_DropAwardModel* CurrentAir_DropAward = nullptr;
    Ref<Air_DropItem> air_DropObject;
    Ref<zubgame::art::UIGiftBoxWindow> air_DropUI;
    Ref<SceneObject> UIAir_DropParent;
    Template UIAir_DropItem;

    // Nothing in the running game sets these yet.
    int _gameModeSpecial = 0;
    RoutineHandle battleCenterLocator;
    Template formPrefab;
    std::vector<Ref<Formation>> formations_;
    int formationId_ = 0;
};

}  // namespace zubdemo::vorn

using zubdemo::vorn::BattleController;
