/*
 * Compares the map files on disk with the names that two ranges of stages call for, and logs the
 * gaps. LoadMapsAsset lists and filters the files, and CheckRange then sorts each expected name
 * into found or missing.
 */
#include "game/devtools/MapCheckController.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/foundation/tables/ReadTablesManager.h"

namespace {

namespace fs = std::filesystem;
using Names = MapCheckController::Names;

constexpr int kLastEarlyMap = 160;
constexpr int kFirstLoopMap = 20000;
// Both ends are checked, which makes 101 loop maps.
constexpr int kLastLoopMap = 20100;

/// The names of the folder's files; `source` is what the log calls the folder.
Names ListFiles(const std::string& folder, std::string_view source) {
    Names files;
    // With an error code a folder that can't be examined gives an empty list, not an exception.
    std::error_code missing;
    if (!fs::is_directory(folder, missing)) return files;
    for (const auto& entry : fs::directory_iterator(folder, missing)) files.push_back(entry.path().filename());
    Log::Info("表数据获得途径 {0} 文件总数: {1}", source, files.size());
    return files;
}

bool IsMap(std::string_view file) {
    // Keeps "map12.json" and drops "map12.json.meta".
    return !file.ends_with(".meta") && !Contains(file, "type") && !Contains(file, "level") && Contains(file, "map");
}

void CheckRange(const Names& names, int first, int last, Names& found, Names& missing) {
    // The lists outlive a check, so a second run would add to the first without this.
    found.clear();
    missing.clear();
    for (int id = first; id <= last; ++id) {
        const std::string name = Format("map{0}", id);
        (std::ranges::count(names, name) > 0 ? found : missing).push_back(name);
    }
    std::string list;
    for (const std::string& name : missing) list += name + ',';
    Log::Info("地图检测{0}-{1}: 缺失{2}", first, last, list);
}

}  // namespace

REGISTER_COMPONENT(MapCheckController);

Names MapCheckController::LoadMapsAsset() {
    // Earlier data folders only override single files of the last.
    engineMapPath = Format("{0}/{1}/", Resources::Folders().back(), ReadTablesManager::AB("maps"));
    const char* external = std::getenv("ZUB_DEV_RES_DIR");
    Names files = ListFiles(external ? external : "", "外部路径");
    // An unset variable, a missing folder and an empty one all lead here.
    if (files.empty()) files = ListFiles(*engineMapPath, "data");

    Names maps;
    for (const std::string& file : files)
        if (IsMap(file)) maps.push_back(ReplaceAll(file, ".json", ""));
    return maps;
}

void MapCheckController::CheckMaps() {
    const Names names = LoadMapsAsset();
    CheckRange(names, 1, kLastEarlyMap, *EarlyMapNameList, *EarlyUnfoundList);
    CheckRange(names, kFirstLoopMap, kLastLoopMap, *LoopMapNameList, *LoopUnFoundList);
}
