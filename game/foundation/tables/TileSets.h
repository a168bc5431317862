#pragma once

#include <string>
#include <string_view>
#include <vector>

struct EnemyTypeModel {
    int id = 0;
    int gold = 0;
    std::string type;
};

struct EnemyLevelModel {
    int id = 0;
    int level = 0;
};

/// What the Tiled editor writes at the head of a tile set.
struct TileSetHeader {
    int columns = 0;
    int imageheight = 0;
    int imagewidth = 0;
    int margin = 0;
    std::string name;
    int spacing = 0;
    int tilecount = 0;
    std::string tiledversion;
    int tileheight = 0;
    int tilewidth = 0;
    std::string version;
};

/// The tile set whose tiles are soldier types.
struct MapTypeModel : TileSetHeader {
    /// Makes the file's tiles those of the run. Throws a ContentError.
    static MapTypeModel Load(std::string_view path);
    static const std::vector<EnemyTypeModel>& Tiles();
    /// Null for an unknown id.
    static const EnemyTypeModel* GetDataById(int id);
};

/// The tile set whose tiles are soldier levels.
struct MapLevelModel : TileSetHeader {
    /// Makes the file's tiles those of the run. Throws a ContentError.
    static MapLevelModel Load(std::string_view path);
    static const std::vector<EnemyLevelModel>& Tiles();
    /// Null for an unknown id.
    static const EnemyLevelModel* GetDataById(int id);
};
