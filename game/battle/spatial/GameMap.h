#pragma once

#include <vector>

#include "game/battle/GameUtils.h"
#include "game/battle/units/UnitRecords.h"

namespace zubdemo::vorn {

/// The units in one cell of a GameMap.
class TerrainGrid {
public:
    void AddEntity(Entity* entity);
    void RemoveEntity(Entity* entity);
    bool HasEntity(Entity* entity) const;
    void Clear() { entities.Clear(); }

    EntityList entities{2};
};

/// A coarse grid of units on the ground. The battle uses a quadtree instead; nothing creates one yet.
class GameMap {
public:
    GameMap(int columns, int rows, float cellSize = 1);

    /// Creates the cells, empty.
    void InitMap();
    /// Logs an error for a unit outside the grid.
    void InsertEntity(Entity* entity);
    void RemoveEntity(Entity* entity);
    /// Follows a unit to another cell. One that has left the grid stays in its last cell.
    void UpdateCoord(Entity* entity);
    /// Null outside the grid.
    TerrainGrid* GridAt(int x, int y);
    void Clear();
    void ShowGridLines(SceneObject* parent) const;

    /// The corner of cell (0, 0).
    Vec3 offsetPos;

private:
    zubg_brannock::GridCoord CoordOf(const Entity& entity) const;

    int width;
    int height;
    float gridSize;
    float invGridSize;
    /// By row, then column.
    std::vector<std::vector<TerrainGrid>> grids;
};

}  // namespace zubdemo::vorn
