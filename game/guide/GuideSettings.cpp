/*
 * Loads the tutorial's settings by name and ties each key to the field of the same name, none of
 * them required. GuideController::Initialize reads them before it decides whether any guide runs.
 */
#include "game/guide/GuideSettings.h"

#include "engine/scene/Fields.h"

namespace zubg_brannock::guide {

GuideSettings GuideSettings::Load() {
    return LoadSettings<GuideSettings>("GuideSettings");
}

void GuideSettings::Describe(Fields& fields) {
    fields.Optional("enableGuides", enableGuides);
    fields.Optional("buySoldierStartLevel", buySoldierStartLevel);
    fields.Optional("soldierUpgradeStartLevel", soldierUpgradeStartLevel);
    fields.Optional("earningsX2StartLevel", earningsX2StartLevel);
    fields.Optional("shoppingGuideFinalLevel", shoppingGuideFinalLevel);
    fields.Optional("guideBreakPoint", guideBreakPoint);
}

}  // namespace zubg_brannock::guide
