#pragma once

#include <string>

#include "game/EngineTypes.h"

namespace zubdemo::vorn {

/// Chooses the scenery, which is the first child of the map holder.
class MapSelect {
public:
    /// Reads how many normal sceneries there are. Throws a ContentError when that is not a positive number.
    void LoadMapList();
    static std::string GetMapAssetPath(int mapId);
    /// Empty when there is none.
    static Template LoadMapAsset(std::string_view path) { return Template::Load(path); }

    /// Keeps a normal scenery, and replaces an arena by a random normal one. Returns the scenery in use.
    SceneObject* ChangeMap(SceneObject* holder) const;
    /// Puts up the arena of a special level's type, if there is one. Returns the scenery in use.
    static SceneObject* SelectBossMap(SceneObject* holder, int type);
    static void RemoveCurrMap(SceneObject* holder);
    /// Draws a normal scenery and returns its path.
    std::string SelectMap(int& mapId, int startIndex = 1) const;

    int mapNum = 0;

    // Nothing uses this yet.
    int currMapId = 1;
};

}  // namespace zubdemo::vorn
