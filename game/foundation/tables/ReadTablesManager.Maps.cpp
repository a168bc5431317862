/*
 * Finds map files by number or by guide role and parses them. Every map load ends in the same
 * parsing function, which turns a content error into a logged warning and an empty result, so
 * callers must test what they get.
 */
#include "game/foundation/tables/ReadTablesManager.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/foundation/tables/DataHelper.h"

namespace {

std::optional<EnmyMapInfoModel> LoadMap(const std::string& path) {
    // A missing file goes on as empty text, which the parser rejects, so it is reported with its
    // path like a malformed one.
    const std::string content = DataHelper::LoadTextAsset(path).value_or("");
    return ReadTablesManager::readMapsDataByContent(content, path + DataHelper::kMapExtension);
}

}  // namespace

void ReadTablesManager::readTypeJson() {
    MapTypeModel::Load(AB("maps") + "/type");
}

void ReadTablesManager::readLevelJson() {
    MapLevelModel::Load(AB("maps") + "/level");
}

std::string ReadTablesManager::GetMapAssetPath(int mapId, int mapType) {
    // Types 1 to 3 have files of their own: map 5 is "b_maps/Special_map5" for type 2, but
    // "b_maps/map5" for type 0.
    const bool isSpecial = mapType >= 1 && mapType <= 3;
    return Format(isSpecial ? "{0}/Special_map{1}" : "{0}/map{1}", AB("maps"), mapId);
}

std::string ReadTablesManager::GetGuideMapPath(bool isEnemy) {
    // The zeros keep these two apart from numbered maps: map 1 is "map1", not "map001".
    return AB("maps") + (isEnemy ? "/map001" : "/map000");
}

std::optional<EnmyMapInfoModel> ReadTablesManager::readMapsDataByIndex(int index, int mapType) {
    return LoadMap(GetMapAssetPath(index, mapType));
}

std::optional<EnmyMapInfoModel> ReadTablesManager::LoadGuideMap(bool isEnemy) {
    return LoadMap(GetGuideMapPath(isEnemy));
}

std::optional<EnmyMapInfoModel> ReadTablesManager::readMapsDataByContent(std::string_view content, std::string file) {
    try {
        return EnmyMapInfoModel::Parse(std::move(file), content);
    } catch (const ContentError& error) {
        Log::Warning(error.what());
        return std::nullopt;
    }
}
