#pragma once

namespace engine {
class Fields;
}

namespace zubg_brannock {

/// Which map a stage is fought on: data/settings/maps/GameMapList.json. After the first pass the endless maps repeat.
struct GameMapList {
    void Describe(engine::Fields& fields);

    /// The map of the player's stage.
    int GetNextMap() const;
    /// The row of the "cycle" table for the player's stage. It is 1 well before the first pass ends, and 0 or less
    /// before that.
    int GetCurrMapLoopTimes() const;
    int NextMapId(int currMapId) const { return currMapId == maxNormMapId ? minInfMapId : currMapId + 1; }
    bool IsMapExist(int mapId) const { return (mapId > 0 && mapId <= maxNormMapId) || IsInfMap(mapId); }
    bool IsInfMap(int mapId) const { return mapId >= minInfMapId && mapId <= maxInfMapId; }
    void PrintDebugInfo() const;

    int maxNormMapId = 0;
    int minInfMapId = 0;
    int maxInfMapId = 0;

private:
    int EndlessCount() const { return maxInfMapId - minInfMapId + 1; }
};

}  // namespace zubg_brannock
