#pragma once

#include <string>
#include <vector>

#include "engine/core/RunState.h"
#include "game/EngineTypes.h"

/// Logs which stage maps are missing: from the folder in the environment variable ZUB_DEV_RES_DIR, or else from the
/// shipped ones. It runs when its object starts, and from the developer panel.
class MapCheckController : public Component {
public:
    using Names = std::vector<std::string>;

    static void CheckMaps();
    /// The names of the map files, without folder and extension.
    static Names LoadMapsAsset();

    static inline RunStatic<std::string> engineMapPath;
    /// What the last check found and missed, of the first pass and of the endless loop.
    static inline RunStatic<Names> EarlyMapNameList, EarlyUnfoundList, LoopMapNameList, LoopUnFoundList;

private:
    void OnFirstFrame() override { CheckMaps(); }
};
