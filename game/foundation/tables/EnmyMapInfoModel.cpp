/*
 * Parses a formation map from JSON and checks that its parts agree. The header comes first,
 * because its width and height are both the defaults and the yardstick for the two layers read
 * after it. The tile sets follow, and their first gids are later looked up by the ending of the
 * source name. A mismatch leaves through a ContentError, so no half-filled map reaches the caller.
 */
#include "game/foundation/tables/EnmyMapInfoModel.h"

#include "engine/core/Log.h"
#include "game/foundation/tables/TiledJson.h"

using namespace engine;
using TiledJson::ReadIfPresent;

namespace {

void ReadHeader(const JsonNode& root, EnmyMapInfoModel& map) {
    map.height = root.Get("height").AsInt();
    map.width = root.Get("width").AsInt();
    if (map.height <= 0 || map.width <= 0) root.Fail("expected a width and a height above 0");
    ReadIfPresent(root, "infinite", map.infinite);
    ReadIfPresent(root, "nextlayerid", map.nextlayerid);
    ReadIfPresent(root, "nextobjectid", map.nextobjectid);
    ReadIfPresent(root, "orientation", map.orientation);
    ReadIfPresent(root, "renderorder", map.renderorder);
    ReadIfPresent(root, "tiledversion", map.tiledversion);
    ReadIfPresent(root, "type", map.type);
    ReadIfPresent(root, "tileheight", map.tileheight);
    ReadIfPresent(root, "tilewidth", map.tilewidth);
    map.version = TiledJson::ReadVersion(root);
}

PositionDataModel ReadLayer(const JsonNode& node, const EnmyMapInfoModel& map) {
    // A layer that gives no size of its own takes the map's; one that gives another size fails the
    // check below.
    PositionDataModel layer{.height = map.height, .width = map.width};
    for (const JsonNode& cell : node.Get("data").Elements()) layer.data.push_back(cell.AsInt());
    ReadIfPresent(node, "height", layer.height);
    ReadIfPresent(node, "id", layer.id);
    ReadIfPresent(node, "name", layer.name);
    ReadIfPresent(node, "opacity", layer.opacity);
    ReadIfPresent(node, "type", layer.type);
    ReadIfPresent(node, "visible", layer.visible);
    ReadIfPresent(node, "width", layer.width);
    ReadIfPresent(node, "x", layer.x);
    ReadIfPresent(node, "y", layer.y);
    if (layer.width != map.width || layer.height != map.height ||
        std::ssize(layer.data) != std::int64_t{map.width} * map.height)
        node.Fail(Format("expected {0} x {1} cells, as the map has", map.width, map.height));
    return layer;
}

int FirstGid(const EnmyMapInfoModel& map, std::string_view sourceEnding) {
    for (const EnmyMapInfoModel::Tileset& tileset : map.tilesets)
        if (tileset.source.ends_with(sourceEnding)) return tileset.firstgid;
    return -1;
}

}  // namespace

EnmyMapInfoModel EnmyMapInfoModel::Parse(std::string file, std::string_view content) {
    const JsonDocument document(std::move(file), content);
    const JsonNode root = document.Root();
    EnmyMapInfoModel map;
    ReadHeader(root, map);
    // The layers are told apart by position, not by name: the first holds types, the second
    // levels. Further layers are ignored.
    map.typeData = ReadLayer(root.Get("layers").At(0), map);
    map.levelData = ReadLayer(root.Get("layers").At(1), map);

    const JsonNode sets = root.Get("tilesets");
    Log::Info("Tilesets num: {0}", sets.Size());
    // Fills the two places of the array in file order. Tile sets beyond the second are logged in
    // the count above but not read.
    for (std::size_t i = 0; i < map.tilesets.size(); ++i)
        map.tilesets[i] = {sets.At(i).Get("firstgid").AsInt(), sets.At(i).Get("source").AsString()};
    return map;
}

// Test for -1 before subtracting the result from a tile number: 5 less -1 would give 6, which
// looks like an ordinary id.
int EnmyMapInfoModel::GetTypeTilesetFirstGid() const {
    return FirstGid(*this, "type.tsx");
}

int EnmyMapInfoModel::GetLevelTilesetFirstGid() const {
    return FirstGid(*this, "level.tsx");
}
