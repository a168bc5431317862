/*
 * Loads the two Tiled tile sets that give a meaning to tile ids: one maps an id to a soldier type
 * and its gold, the other to a level. Load returns only the set's header; the tiles go into a
 * per-run list, one for each kind of tile, which Tiles and GetDataById read. Load must therefore
 * run before a lookup, and loading another file of the same kind replaces the tiles and
 * invalidates pointers handed out earlier.
 */
#include "game/foundation/tables/TileSets.h"

#include <algorithm>

#include "engine/core/RunState.h"
#include "game/foundation/tables/TiledJson.h"

using namespace engine;
using TiledJson::ReadIfPresent;

namespace {

// A member that the file lacks leaves its field at the default, 0 or an empty string.
void ReadHeader(const JsonNode& root, TileSetHeader& header) {
    ReadIfPresent(root, "columns", header.columns);
    ReadIfPresent(root, "imageheight", header.imageheight);
    ReadIfPresent(root, "imagewidth", header.imagewidth);
    ReadIfPresent(root, "margin", header.margin);
    ReadIfPresent(root, "name", header.name);
    ReadIfPresent(root, "spacing", header.spacing);
    ReadIfPresent(root, "tilecount", header.tilecount);
    ReadIfPresent(root, "tiledversion", header.tiledversion);
    ReadIfPresent(root, "tileheight", header.tileheight);
    ReadIfPresent(root, "tilewidth", header.tilewidth);
    // Read apart from the rest because it may be a number or a string.
    header.version = TiledJson::ReadVersion(root);
}

/// Properties are taken by position; the editor sorts them by name.
JsonNode Property(const JsonNode& tile, int position) {
    return tile.Get("properties").At(position).Get("value");
}

// The overload is chosen by the tile's type. A new property whose name sorts ahead of these would
// shift the positions, so that gold and type would read the wrong values.
void ReadProperties(const JsonNode& tile, EnemyTypeModel& model) {
    model.gold = Property(tile, 0).AsInt();
    model.type = Property(tile, 1).AsString();
}

void ReadProperties(const JsonNode& tile, EnemyLevelModel& model) {
    model.level = Property(tile, 0).AsInt();
}

template <class TileSet, class Tile>
TileSet LoadTileSet(std::string_view path) {
    const JsonNode root = JsonDocument::Load(path);
    TileSet tileSet;
    ReadHeader(root, tileSet);
    auto& tiles = PerRun<std::vector<Tile>>();
    // Cleared only after the file and its header have been read, so an exception from either
    // leaves the previous tiles in place.
    tiles.clear();
    for (const JsonNode& tile : root.Get("tiles").Elements())
        ReadProperties(tile, tiles.emplace_back(Tile{.id = tile.Get("id").AsInt()}));
    return tileSet;
}

// Searches by id, not by index, because Tiled lists only the tiles that carry extra data and the
// ids may have gaps.
template <class Tile>
const Tile* FindTile(const std::vector<Tile>& tiles, int id) {
    const auto tile = std::ranges::find(tiles, id, &Tile::id);
    return tile == tiles.end() ? nullptr : &*tile;
}

}  // namespace

MapTypeModel MapTypeModel::Load(std::string_view path) {
    return LoadTileSet<MapTypeModel, EnemyTypeModel>(path);
}

const std::vector<EnemyTypeModel>& MapTypeModel::Tiles() {
    return PerRun<std::vector<EnemyTypeModel>>();
}

const EnemyTypeModel* MapTypeModel::GetDataById(int id) {
    return FindTile(Tiles(), id);
}

MapLevelModel MapLevelModel::Load(std::string_view path) {
    return LoadTileSet<MapLevelModel, EnemyLevelModel>(path);
}

const std::vector<EnemyLevelModel>& MapLevelModel::Tiles() {
    return PerRun<std::vector<EnemyLevelModel>>();
}

const EnemyLevelModel* MapLevelModel::GetDataById(int id) {
    return FindTile(Tiles(), id);
}
