#pragma once

#include "game/EngineTypes.h"
#include "game/guide/GuideStage.h"

namespace zubg_brannock::guide {

/// Whether the tutorial runs, and at which stages of the game: data/settings/GuideSettings.json.
struct GuideSettings {
    static GuideSettings Load();
    void Describe(Fields& fields);

    bool enableGuides = false;
    int buySoldierStartLevel = 1;
    int soldierUpgradeStartLevel = 2;
    int earningsX2StartLevel = 4;
    /// From here on the shop's guide no longer waits for a defeat.
    int shoppingGuideFinalLevel = 0;
    /// For development: the GuideStage at which every run begins.
    int guideBreakPoint = GuideStage::NOP;
};

}  // namespace zubg_brannock::guide
