/*
 * Sorts units into square cells by their ground position. InitMap must create the cells before
 * units can be inserted. Each insertion notes the cell in the unit's own gridCoord, and removal
 * and UpdateCoord rely on that note to find the unit again, so it has to agree with the cell that
 * holds the unit.
 */
#include "game/battle/spatial/GameMap.h"

#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/units/Entity.h"

namespace zubdemo::vorn {
namespace {

constexpr int kLineCount = 100;
constexpr float kLineLength = 100;
constexpr float kLineHeight = 0.1f;

}  // namespace

void TerrainGrid::AddEntity(Entity* entity) {
    entities.AddOnce(entity);
}

void TerrainGrid::RemoveEntity(Entity* entity) {
    entities.Remove(entity);
}

bool TerrainGrid::HasEntity(Entity* entity) const {
    return entities.Contains(entity);
}

GameMap::GameMap(int columns, int rows, float cellSize)
    : width(columns), height(rows), gridSize(cellSize), invGridSize(1 / gridSize) {}

void GameMap::InitMap() {
    // Replaces any earlier cells, so units inserted before are no longer listed.
    grids.assign(height, std::vector<TerrainGrid>(width));
}

TerrainGrid* GameMap::GridAt(int x, int y) {
    // Tests y against the rows that exist, not against height, so before InitMap every coordinate
    // counts as outside.
    const bool inside = x >= 0 && x < width && y >= 0 && y < std::ssize(grids);
    return inside ? &grids[y][x] : nullptr;
}

zubg_brannock::GridCoord GameMap::CoordOf(const Entity& entity) const {
    // World z becomes the cell's y. With cells of size 2 and the corner at the origin, a unit at x
    // = 6, z = 4 is in cell (3, 2).
    const Vec3 cells = (entity.Owner()->Position() - offsetPos) * invGridSize;
    return {SaturatingCast<int>(cells.x), SaturatingCast<int>(cells.z)};
}

void GameMap::InsertEntity(Entity* entity) {
    const zubg_brannock::GridCoord coord = CoordOf(*entity);
    TerrainGrid* cell = GridAt(coord.x, coord.y);
    // Returns before gridCoord is written, so a rejected unit keeps its former value.
    if (!cell) return Log::Error("GameMap.InsertEntity: Invalid coord.");
    cell->AddEntity(entity);
    entity->gridCoord = coord;
}

void GameMap::RemoveEntity(Entity* entity) {
    // Looks in the noted cell, not at the present position, as the unit may have moved since it
    // was inserted.
    if (TerrainGrid* cell = GridAt(entity->gridCoord.x, entity->gridCoord.y)) cell->RemoveEntity(entity);
}

void GameMap::UpdateCoord(Entity* entity) {
    const auto [x, y] = CoordOf(*entity);
    if ((x == entity->gridCoord.x && y == entity->gridCoord.y) || !GridAt(x, y)) return;
    // Must come before the insertion, which overwrites the gridCoord that removal needs.
    RemoveEntity(entity);
    InsertEntity(entity);
}

void GameMap::Clear() {
    // Empties the cells but keeps the grid; the units' own gridCoord is left as it was.
    for (auto& row : grids)
        for (TerrainGrid& cell : row) cell.Clear();
}

void GameMap::ShowGridLines(SceneObject* parent) const {
    const Template origin = Template::Load("Debug/DebugLine");
    if (!origin) return Log::Warning("GameMap.ShowGridLines: the template Debug/DebugLine is missing.");
    // The height is absolute and takes the place of the y in offsetPos.
    const Vec3 corner{offsetPos.x, kLineHeight, offsetPos.z};
    // The first pass draws lines along kRight, stepping along kForward; the second swaps the two.
    for (const auto& [along, across] : {std::pair{kRight, kForward}, std::pair{kForward, kRight}}) {
        for (int i = 1; i <= kLineCount; ++i) {
            const Vec3 start = corner + across * static_cast<float>(i);
            origin.Instantiate(parent)->RequireComponent<LineRenderer>()->points = {start, start + along * kLineLength};
        }
    }
}

}  // namespace zubdemo::vorn
