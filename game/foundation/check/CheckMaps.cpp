/*
 * Checks that the map editor's tile sets agree with the game's unit categories, then goes through
 * the listed, guide and challenge maps and checks the units placed on them. For each map, CheckMap
 * names the file and loads it, and CheckCells turns tile numbers into type and level records,
 * whose values go to ExpectSoldier. Failed rules are recorded under the file last named with In,
 * so In has to come before the rules it covers.
 */
#include "engine/core/Resources.h"
#include "game/foundation/GameData.h"
#include "game/foundation/check/ContentCheck.h"
#include "game/foundation/tables/DataHelper.h"
#include "game/foundation/tables/ReadTablesManager.h"

namespace {

/// Beyond this a phone cannot keep up.
constexpr int kMostUnits = 200;
constexpr const char* kEditorFiles[] = {"b_maps/type.tsx", "b_maps/type.png", "b_maps/level.tsx", "b_maps/level.png"};

void CheckTileSets(ContentCheck& check) {
    check.In("b_maps/type.json");
    for (const auto& [type, category] : GameData::NAME_TO_UNIT_CATEGORY) {
        const int id = static_cast<int>(category);
        const EnemyTypeModel* tile = MapTypeModel::GetDataById(id);
        // A tile's id must equal the category's number, since a map stores nothing but tile
        // numbers.
        check.Expect(tile && tile->type == type, "tile {0} must be \"{1}\", the category of that number", id, type);
    }
    for (const char* file : kEditorFiles) {
        check.In(file);
        check.Expect(Resources::Exists(file), "the file is missing, so the maps do not open in the editor");
    }
}

void CheckCells(ContentCheck& check, const EnmyMapInfoModel& map) {
    const int firstType = map.GetTypeTilesetFirstGid();
    const int firstLevel = map.GetLevelTilesetFirstGid();
    // Tile ids are counted from these first numbers, so without both of them no cell can be read.
    if (!check.Expect(firstType > 0 && firstLevel > 0, "expected the tile sets type.tsx and level.tsx")) return;

    int units = 0;
    for (int cell = 0; cell < std::ssize(map.typeData.data); ++cell) {
        if (map.typeData.data[cell] <= 0) continue;
        ++units;
        const EnemyTypeModel* type = MapTypeModel::GetDataById(map.typeData.data[cell] - firstType);
        // An empty level cell counts as 0, so with firstLevel 9 it asks for id -9 and not for a
        // tile of the set.
        const EnemyLevelModel* level = MapLevelModel::GetDataById(std::max(map.levelData.data[cell], 0) - firstLevel);
        // Cells run row by row: at width 10, cell 23 is reported as 3, 2.
        if (check.Expect(type && level, "cell {0}, {1} needs a type tile and a level tile", cell % map.width,
                         cell / map.width))
            check.ExpectSoldier(type->type, level->level);
    }
    check.Expect(units >= 1 && units <= kMostUnits, "expected 1 to {0} units, found {1}", kMostUnits, units);
}

void CheckMap(ContentCheck& check, const std::string& path) {
    const std::string file = path + DataHelper::kMapExtension;
    check.In(file);
    // A map that throws a ContentError becomes a problem of its own, and the maps after it are
    // still checked.
    check.Run([&](ContentCheck&) {
        CheckCells(check, EnmyMapInfoModel::Parse(file, DataHelper::RequireTextAsset(path, DataHelper::kMapExtension)));
    });
}

}  // namespace

void CheckMaps(ContentCheck& check) {
    CheckTileSets(check);
    const zubg_brannock::GameMapList& list = GameData::Instance()->gameMapList;
    for (int id = 1; list.IsMapExist(id); id = list.NextMapId(id))
        CheckMap(check, ReadTablesManager::GetMapAssetPath(id, 0));
    for (const bool isEnemy : {false, true}) CheckMap(check, ReadTablesManager::GetGuideMapPath(isEnemy));
    for (const SpacialMapData& challenge : ReadTablesManager::Instance()->spacialMapDatas)
        CheckMap(check, ReadTablesManager::GetMapAssetPath(challenge.mapId, challenge.type));
}
