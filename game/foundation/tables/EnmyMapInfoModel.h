#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

/// One tile layer of a map.
struct PositionDataModel {
    /// A tile number for each cell, row by row from the top left; 0 is empty.
    std::vector<int> data;
    int height = 0;
    int id = 0;
    std::string name;
    float opacity = 0;
    std::string type;
    bool visible = false;
    int width = 0;
    int x = 0;
    int y = 0;
};

/// A formation as the Tiled editor saves it: one layer says which type stands on a cell, the other which level. A tile
/// number less its tile set's first gid is an id of MapTypeModel or MapLevelModel.
struct EnmyMapInfoModel {
    struct Tileset {
        int firstgid = 0;
        std::string source;
    };

    /// Both layers of the result have width x height cells. Throws a ContentError, which names `file`, otherwise.
    static EnmyMapInfoModel Parse(std::string file, std::string_view content);

    /// -1 when the map does not use the tile set.
    int GetTypeTilesetFirstGid() const;
    int GetLevelTilesetFirstGid() const;

    int height = 0;
    int width = 0;
    bool infinite = false;
    int nextlayerid = 0;
    int nextobjectid = 0;
    std::string orientation;
    std::string renderorder;
    std::string tiledversion;
    std::string type;
    std::string version;
    int tileheight = 0;
    int tilewidth = 0;
    std::array<Tileset, 2> tilesets;
    PositionDataModel typeData;
    PositionDataModel levelData;
};
