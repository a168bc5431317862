// The enemy's reinforcements in a wave level.

#include "game/battle/BattleController.h"
#include "engine/core/Log.h"
#include "game/battle/CacheManager.h"
#include "game/battle/maps/EnemyMapController.h"
#include "game/battle/units/Entity.h"
#include "game/foundation/GameData.h"
#include "game/foundation/tables/TableRecords.h"

namespace zubdemo::vorn {
namespace {

constexpr int kSoldiersPerRow = 5;

/// A random index other than `previous`, unless there is no other; it becomes the previous one.
int DrawAnother(std::size_t count, int& previous) {
    int index = 0;
    // With three choices and a previous index of 1, a drawn 1 is thrown back and 0 or 2 is kept. A
    // previous index of -1, or one left from a longer list, rejects nothing. `count` must be at
    // least 1.
    do {
        index = Random::Range(0, static_cast<int>(count));
    } while (index == previous && count > 1);
    return previous = index;
}

}  // namespace

// Copies what the waves need from the level's row and resolves the spawn points once for all of
// them. The first wave also waits a full interval.
void BattleController::StartWaves(const SpacialMapData& level) {
    type = level.type;
    soldierSpawn = GetCurrentSpawnTransform(level.soldierSpawn);
    randomSoldier = level.randomSoldier;
    spawnInterval = level.spawnInterval;
    spawnTimes = level.spawnTimes;
    soldierLevel = level.soldierLevel;
    soldierNum = level.soldierNum;
    isRefresh = true;
    if (spawnTimes > 0) SpawnEnemy(static_cast<float>(spawnInterval));
}

void BattleController::StopWaves() {
    // Without this a wave already scheduled would still arrive after the stop.
    RefreshTween.Kill();
    isRefresh = false;
}

// The holder gets its set of points once, and later levels reuse it. Number 3 means the child at
// index 2. A number below 1 or without a point is logged and left out, so the result can be
// shorter than `indices`, or empty.
std::vector<Ref<SceneObject>> BattleController::GetCurrentSpawnTransform(std::span<const int> indices) {
    SceneObject* holder = GameData::Instance()->SoldierSpawnParent;
    holder->SetActive(true);
    if (holder->ChildCount() == 0) Template::Require("SpawnSoldier").Instantiate(holder);

    std::vector<Ref<SceneObject>> points;
    for (const int index : indices) {
        if (SceneObject* point = index > 0 ? holder->Child(0)->Child(index - 1) : nullptr)
            points.push_back(point);
        else
            Log::Error("There is no spawn point {0}", index);
    }
    return points;
}

// At most one wave is scheduled at a time: a new call replaces the one that is pending.
void BattleController::SpawnEnemy(float delay) {
    RefreshTween.Kill();
    RefreshTween = AfterGameTime(delay, [this] {
        CreateEnemyForSpecialLevel(soldierSpawn, randomSoldier, soldierLevel, soldierNum,
                                   EnemyMapController::Instance()->selectedEnemyMat, type);
        // Emptied before OnSpawnFinished, which may schedule the next wave in this same field;
        // emptying it afterwards would lose the new timer.
        RefreshTween = {};
        OnSpawnFinished();
    });
}

void BattleController::OnSpawnFinished() {
    // With `spawnTimes` at 3, the first and second waves each schedule another; the third makes
    // the count 3 and ends the reinforcements. The flag is settled before the check for the
    // battle's end.
    if (++attackWave < spawnTimes)
        SpawnEnemy(static_cast<float>(spawnInterval));
    else
        isRefresh = false;
    // A wave that brought nobody leaves no death to end the battle.
    CheckBattleEnd();
}

void BattleController::CreateEnemyForSpecialLevel(std::span<const Ref<SceneObject>> spawnPoints,
                                                  std::span<const std::string> soldierTypes, int level, int count,
                                                  Material material, int levelType) {
    // The random draws below need at least one element to choose from, so an empty list stops
    // here.
    if (spawnPoints.empty() || soldierTypes.empty()) return Log::Error("A wave needs a spawn point and a soldier type");
    // Point and type are drawn once per wave, so all its soldiers arrive together and are of one
    // kind.
    const SceneObject* point = RandomSoldierSpawnItem(spawnPoints);
    CacheManager::Instance()->ShowFlash(point->Position());
    const std::string& soldierType = RandomSoldierTypeItem(soldierTypes);
    const Template origin = EnemyMapController::GetModelObjectBySoldierType(soldierType, level);
    if (!origin) return Log::Error("A wave asks for the unknown soldier \"{0}\" of level {1}", soldierType, level);

    for (int index = 0; index < count; ++index) {
        SceneObject* object = origin.Instantiate(GetRefreshSildierTrans(point, index), {}, EnemyParent);
        auto* soldier = object->RequireComponent<Entity>();
        soldier->SetLevel(level);
        // The side is set before the soldier joins, because AddEntity sorts it into a list by
        // `isEnemy`.
        soldier->SetToEnemy(material);
        // In any other type of level the soldiers stay below EnemyParent and do not join the
        // battle here.
        if (levelType == SpecialLevelType::kWaves) EntityJoinBattle(soldier);
    }
}

SceneObject* BattleController::RandomSoldierSpawnItem(std::span<const Ref<SceneObject>> spawnPoints) {
    return spawnPoints[DrawAnother(spawnPoints.size(), oldTrans)];
}

const std::string& BattleController::RandomSoldierTypeItem(std::span<const std::string> soldierTypes) {
    return soldierTypes[DrawAnother(soldierTypes.size(), oldsoldier)];
}

Vec3 BattleController::GetRefreshSildierTrans(const SceneObject* spawnPoint, int index) const {
    const int column = index % kSoldiersPerRow;
    // Columns 0 to 4 give 0, 1, -1, 2 and -2 steps, so a row that is not full still stands around
    // its middle. Index 7 is column 2 of row 1: with a spacing of 1.5 it stands at x -1.5 and z
    // 1.5 from the spawn point.
    const int stepsRight = (column + 1) / 2 * (column % 2 == 1 ? 1 : -1);
    return spawnPoint->Position() + Vec3{stepsRight, 0, index / kSoldiersPerRow} * intervalRefresh;
}

}  // namespace zubdemo::vorn
