/*
 * Builds an army from a tile map. The entry points choose a side and a map, and both end in the
 * InitEnemyMapLattice that takes a model. It fetches the round's bonuses, picks a material, turns
 * the tile layers into cells, and then creates, places and, for the enemy, recolours one unit per
 * usable cell. The coin total and the material stay in the singleton until the next build replaces
 * them.
 */
#include "game/battle/maps/EnemyMapController.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Saturate.h"
#include "game/battle/BattleController.h"
#include "game/battle/units/Entity.h"
#include "game/foundation/EventUtil.h"
#include "game/foundation/GameData.h"
#include "game/foundation/tables/ReadTablesManager.h"

namespace {

constexpr int kFallbackMap = 1;
constexpr int kGuideMapIndex = 0;
constexpr int kFallbackTile = 0;

// Turns a multiplier into a bonus in percent: 1.25 becomes 125 - 100 = 25, 1 becomes 0, and a
// factor below 1 gives a negative bonus.
int PercentAbove(double factor) {
    return SaturatingSub(SaturatingCast<int>(factor * 100), 100);
}

/// Gives a cell with an unknown tile the first one. False when even that is missing.
bool RepairCell(EnemyLatticeData& cell, int mapIndex, std::size_t cellIndex) {
    // Type and level are repaired separately, so a cell with just one unknown tile keeps the other
    // as the map has it.
    if (!cell.typeModel) {
        Log::Error("null type model map_{0} {1}", mapIndex, cellIndex);
        cell.typeModel = MapTypeModel::GetDataById(kFallbackTile);
    }
    if (!cell.levelModel) {
        Log::Error("null level model map_{0} {1}", mapIndex, cellIndex);
        cell.levelModel = MapLevelModel::GetDataById(kFallbackTile);
    }
    // CreateUnit reads both pointers without a test, so it may only follow a true result.
    return cell.typeModel && cell.levelModel;
}

/// Null, with an error logged, when there is no such soldier.
Entity* CreateUnit(const EnemyLatticeData& cell, SceneObject* parent, const Buffs& buffs) {
    const int level = cell.levelModel->level;
    const Template origin = EnemyMapController::GetModelObjectBySoldierType(cell.typeModel->type, level);
    if (!origin) {
        Log::Error("A map holds the unknown soldier \"{0}\" of level {1}", cell.typeModel->type, level);
        return nullptr;
    }
    auto* unit = origin.Instantiate(parent)->RequireComponent<Entity>();
    unit->SetLevel(level);
    unit->SetTotalBuffs(buffs);
    return unit;
}

}  // namespace

REGISTER_COMPONENT(EnemyMapController);

void EnemyMapController::InitEnemyMap(int index, int mapType) {
    InitEnemyMapLattice(BattleController::Instance()->EnemyParent, index, kEnemySide, mapType);
}

void EnemyMapController::InitGuideMap(bool isEnemy) {
    const BattleController* battle = BattleController::Instance();
    const std::optional<EnmyMapInfoModel> map = ReadTablesManager::LoadGuideMap(isEnemy);
    if (!map) return Log::Info("获取地图初始数据失败 map{0}", kGuideMapIndex);
    InitEnemyMapLattice(isEnemy ? battle->EnemyParent : battle->MySoldierParent, *map, kGuideMapIndex,
                        isEnemy ? kEnemySide : kPlayerSide);
}

void EnemyMapController::InitEnemyMapLattice(SceneObject* target, int index, int isme, int mapType) {
    // Reads the text just to learn whether the map exists; the parsed data is loaded further down.
    if (!Resources::ReadText(ReadTablesManager::GetMapAssetPath(index, mapType))) {
        Log::Error("Map not found!!! {0}", index);
        EventUtil::Send(Msg::kTipMsg, Format("map{0}地图不存在 默认进入map1", index));
        // Comes after the messages, so that they name the map that was asked for. From here on the
        // fallback number is used for loading and logging, with the map type unchanged.
        index = kFallbackMap;
    }
    const std::optional<EnmyMapInfoModel> map = ReadTablesManager::readMapsDataByIndex(index, mapType);
    if (!map) return Log::Info("获取地图初始数据失败 map{0}", index);
    InitEnemyMapLattice(target, *map, index, isme);
}

void EnemyMapController::InitEnemyMapLattice(SceneObject* target, const EnmyMapInfoModel& model, int index, int isme) {
    // Reset ahead of the early return below, so that a map without units leaves 0 and not the
    // previous map's total.
    mapEnemyCoin = 0;
    const Buffs buffs = GetMapBuffList();
    EventUtil::Send(Msg::kMapMessage, Format("地图编号：Map{0},血量加成：{1}%，攻击力加成：{2}%", index,
                                             buffs[BuffUtil::ATTR_HP], buffs[BuffUtil::ATTR_ATTACK]));
    // Before the test below: a wave level may have an empty map, and its waves need the colour all the same.
    selectedEnemyMat = RandomEnemyMaterial();

    float width = 0, height = 0;
    std::vector<EnemyLatticeData> cells = InitEnemyUnits(model, width, height);
    if (cells.empty()) return Log::Info("获取敌人格子列表数据失败 map{0}", index);

    for (std::size_t i = 0; i < cells.size(); ++i) {
        EnemyLatticeData& cell = cells[i];
        // A cell that cannot be repaired or has no matching template is skipped: the rest of the
        // army is still built, and its gold is not counted.
        Entity* unit = RepairCell(cell, index, i) ? CreateUnit(cell, target, buffs) : nullptr;
        if (!unit) continue;
        mapEnemyCoin = SaturatingAdd(mapEnemyCoin, cell.typeModel->gold);
        // Rows count from the top, and on both sides the bottom row ends up nearest to z = 0. With
        // 10 rows, the enemy's row 9 stands at 0 and row 0 at 9, while the player's row 9 stands
        // at -1 and row 0 at -10.
        const int depth = isme == kEnemySide ? model.height - cell.height - 1 : cell.height - model.height;
        unit->Owner()->SetLocalPosition({cell.width, 0, depth});
        if (isme != kEnemySide) continue;
        unit->SetToEnemy(selectedEnemyMat);
        // Enemy units are turned half round about the vertical axis; the player's have left the
        // loop body by now and keep the template's rotation.
        unit->Owner()->SetLocalEuler({0, 180, 0});
    }
    // Shifts the holder to suit the map's width: 6 columns put it at x = -2, so columns 0 to 5 run
    // from -2 to 3 if it is neither scaled nor rotated.
    target->SetLocalPosition({1 - width / 2, 0, 0});
    Log::Info("当前地图的怪物携带金币总和={0}", mapEnemyCoin);
}

std::vector<EnemyLatticeData> EnemyMapController::InitEnemyUnits(const EnmyMapInfoModel& model, float& ww, float& hh) {
    ww = static_cast<float>(model.width);
    hh = static_cast<float>(model.height);
    const int firstType = model.GetTypeTilesetFirstGid();
    const int firstLevel = model.GetLevelTilesetFirstGid();

    std::vector<EnemyLatticeData> cells;
    for (int i = 0; i < std::ssize(model.typeData.data); ++i) {
        // A value of 0 or less in the type layer means an empty cell, whatever the level layer
        // says.
        if (model.typeData.data[i] <= 0) continue;
        // Tile values count from their tile set's first id: with a first id of 1, a value of 5
        // becomes 4.
        const int typeId = SaturatingSub(model.typeData.data[i], firstType);
        // Read at the same index as the type, so the level layer must be at least as long as the
        // type layer.
        const int levelId = SaturatingSub(model.levelData.data.at(i), firstLevel);
        // The layers run row by row: in a map 6 wide, index 15 is column 3 of row 2.
        cells.push_back({typeId, i % model.width, i / model.width, MapTypeModel::GetDataById(typeId),
                         MapLevelModel::GetDataById(levelId)});
    }
    return cells;
}

Buffs EnemyMapController::GetMapBuffList() {
    Buffs buffs{};
    const int loop = GameData::Instance()->gameMapList.GetCurrMapLoopTimes();
    // Without an entry for this round the list goes back value-initialised, with neither bonus
    // set.
    if (const MapCycleData* cycle = ReadTablesManager::Instance()->GetMapCycleData(loop)) {
        buffs[BuffUtil::ATTR_HP] = PercentAbove(cycle->hpBuff);
        buffs[BuffUtil::ATTR_ATTACK] = PercentAbove(cycle->atBuff);
    }
    return buffs;
}

Template EnemyMapController::GetModelObjectBySoldierType(std::string_view name, int level) {
    const std::string_view* prefix = GameData::UNIT_ORIGINS.Find(name);
    // The level is appended to the prefix: a prefix P at level 3 loads Unit/P3.
    return prefix ? Template::Load(Format("Unit/{0}{1}", *prefix, level)) : Template();
}

Material EnemyMapController::RandomEnemyMaterial() {
    const std::vector<Material>& materials = GameData::Instance()->enemyModelMats;
    // An empty list yields a default Material instead of a draw from nothing.
    return materials.empty() ? Material() : Random::Pick(materials);
}
