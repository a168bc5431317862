#include "game/foundation/player/PlayerData.h"

namespace {

constexpr float kArrowDelay = 1;

}  // namespace

void PlayerData::DebugData::SetShowUnitAtkRng(UnitCategory ucat, bool show) {
    if (enabled) showUnitAtkRng[ucat] = show;
}

bool PlayerData::DebugData::ShowUnitAtkRng(UnitCategory ucat) const {
    const bool* show = showUnitAtkRng.Find(ucat);
    return enabled && show && *show;
}

void PlayerData::EnableDebug(bool value) {
    // Until a stage is typed, a victory with advancing off leads back to the stage of this moment, not to none.
    if (value && !debugData_) debugData_ = DebugData{.nextStage = Sav::Get(SaveDataEnum::kStage, 1)};
    if (debugData_) debugData_->enabled = value;
}

float PlayerData::GetArrowDelay() const {
    return DebugEnabled() ? debugData_->arrowAnimDelay : kArrowDelay;
}

void PlayerData::SetMapLevelByDebugData() {
    if (debugData_) SetCurrUnlockGK(std::max(debugData_->nextStage, 1));
}
