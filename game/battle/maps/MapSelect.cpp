/*
 * Picks a scenery and swaps it in under a holder. LoadMapList has to succeed before ChangeMap or
 * SelectMap, because the draw ranges over mapNum, which starts at 0. Both swaps obtain the new
 * template before they remove the old scenery.
 */
#include "game/battle/maps/MapSelect.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/scene/SceneObject.h"

namespace zubdemo::vorn {

void MapSelect::LoadMapList() {
    // A missing file and text that is no number both become 0, and so end in the exception below.
    mapNum = ParseNumber<int>(Trim(Resources::ReadText("MapAsset/MapList").value_or(""))).value_or(0);
    if (mapNum <= 0) throw ContentError("MapAsset/MapList.txt: expected the number of sceneries, 1 or more");
    Log::Info("map num: {0}", mapNum);
}

std::string MapSelect::GetMapAssetPath(int mapId) {
    return Format("MapAsset/Map_{0}", mapId);
}

SceneObject* MapSelect::ChangeMap(SceneObject* holder) const {
    SceneObject* current = holder->Child(0);
    // An arena is recognised by "Boss" in its object's name, so a normal scenery must not contain
    // that word. An empty holder also gets a new scenery.
    if (current && !Contains(current->Name(), "Boss")) return current;
    int mapId = 0;
    const Template scenery = Template::Require(SelectMap(mapId));
    RemoveCurrMap(holder);
    return scenery.Instantiate(holder);
}

SceneObject* MapSelect::SelectBossMap(SceneObject* holder, int type) {
    const Template arena = LoadMapAsset(Format("MapAsset/Map_Boss_{0}", type));
    if (!arena) return holder->Child(0);
    RemoveCurrMap(holder);
    return arena.Instantiate(holder);
}

void MapSelect::RemoveCurrMap(SceneObject* holder) {
    // The scenery is found as child 0, so the old one has to go before its successor is added.
    if (SceneObject* current = holder->Child(0)) current->DestroyNow();
}

std::string MapSelect::SelectMap(int& mapId, int /*startIndex*/) const {
    // With 3 sceneries Range gives 0 to 2, and the id is 1 to 3.
    mapId = 1 + Random::Range(0, mapNum);
    return GetMapAssetPath(mapId);
}

}  // namespace zubdemo::vorn
