#pragma once

#include <string_view>
#include <vector>

#include "engine/render/Material.h"
#include "game/EngineTypes.h"
#include "game/foundation/BuffUtil.h"
#include "game/foundation/Singleton.h"

struct EnemyLevelModel;
struct EnemyTypeModel;
struct EnmyMapInfoModel;

/// One occupied cell of a stage map.
struct EnemyLatticeData {
    /// The type tile.
    int id = 0;
    /// The column from the left, and the row from the top.
    int width = 0;
    int height = 0;
    /// Null for a tile that its tile set lacks.
    const EnemyTypeModel* typeModel = nullptr;
    const EnemyLevelModel* levelModel = nullptr;
};

/// Turns stage maps into armies. A cell is one world unit, and a map's bottom row stands on the holder's origin.
class EnemyMapController : public Singleton<EnemyMapController> {
public:
    /// The values of `isme`.
    static constexpr int kPlayerSide = 0;
    static constexpr int kEnemySide = 1;
    /// The map type of a normal stage; a special level's is its level type.
    static constexpr int kNormalMap = 0;

    void InitEnemyMap(int index, int mapType);
    /// One side of the tutorial battle.
    void InitGuideMap(bool isEnemy);
    /// A missing map is reported, and map 1 built in its place.
    void InitEnemyMapLattice(SceneObject* target, int index, int isme, int mapType);
    void InitEnemyMapLattice(SceneObject* target, const EnmyMapInfoModel& model, int index, int isme);
    /// The occupied cells, row by row; `ww` and `hh` receive the map's size.
    static std::vector<EnemyLatticeData> InitEnemyUnits(const EnmyMapInfoModel& model, float& ww, float& hh);
    /// The enemy's bonuses in the present round of the endless maps.
    static Buffs GetMapBuffList();
    /// Empty for an unknown soldier type or level.
    static Template GetModelObjectBySoldierType(std::string_view name, int level);
    static Material RandomEnemyMaterial();

    /// The coins that the units of the last built map carry.
    int mapEnemyCoin = 0;
    /// Their colour, which waves take too.
    Material selectedEnemyMat;

    // Nothing uses this yet.
    float Offset = 1;
};
