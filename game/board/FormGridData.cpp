/*
 * Shows the state of a cell and tells the board which open cell a held piece is over. Trigger
 * events set and clear the board's shared `targetFormGrid`, while the two values behind IsFree are
 * changed by callers.
 */
#include "game/board/FormGridData.h"

#include "engine/scene/Fields.h"
#include "game/board/PlayerDrapScene.h"
#include "game/board/SoldierDrag.h"
#include "game/screens/AudioController.h"

namespace zubdemo::vorn {
namespace {

constexpr float kUnlockEffectTime = 1;

}  // namespace

REGISTER_COMPONENT(FormGridData);

void FormGridData::Describe(Fields& fields) {
    fields.Required("Frame_Active", Frame_Active);
    fields.Required("heightLight", heightLight);
    fields.Required("levelupEffect", levelupEffect);
    fields.Required("gridUnlockEffect", gridUnlockEffect);
    fields.Required("MergeEffect", MergeEffect);
}

void FormGridData::InitState(int state, bool playEffect) {
    // Only state 1 lights the frame; IsFree and the trigger handling also compare with exactly 1.
    Frame_Active->SetActive(state == 1);
    isOpen = state;
    if (playEffect) StartRoutine(PlayUnlockEffect());
}

Routine FormGridData::PlayUnlockEffect() {
    gridUnlockEffect->SetActive(true);
    co_await Seconds{kUnlockEffectTime};
    gridUnlockEffect->SetActive(false);
}

void FormGridData::SetHeightLight(bool show) {
    heightLight->SetActive(show);
}

void FormGridData::ShowCanLevelUpEffect(bool show) {
    levelupEffect->SetActive(show);
}

void FormGridData::ShowUping() {
    MergeEffect->Restart();
    AudioController::Instance()->PlayAutoByType(AudioClipName::GET_SOLDIER);
    AudioController::Instance()->Shock();
}

void FormGridData::OpenIt() {
    if (isOpen != 1) PlayerDrapScene::Instance()->SetLatticeUnLock(this);
}

// The coins of a shower are bodies too, and may roll across the board.

void FormGridData::OnTriggerEntered(SceneObject* other) {
    // Occupied cells become the target too, since only being open is tested here.
    if (isOpen != 1 || !other->GetComponent<SoldierDrag>()) return;
    SetHeightLight(true);
    PlayerDrapScene::Instance()->targetFormGrid = this;
}

void FormGridData::OnTriggerLeft(SceneObject* other) {
    // A null object counts as a piece that left, so the cell does not stay lit.
    if (other && !other->GetComponent<SoldierDrag>()) return;
    SetHeightLight(false);
    PlayerDrapScene* board = PlayerDrapScene::Instance();
    // A piece can enter the next cell before it leaves this one. Going from cell 7 to 8, the
    // target may already be 8 when 7 is left, and clearing it then would lose the new target.
    if (board->targetFormGrid == this) board->targetFormGrid = nullptr;
}

}  // namespace zubdemo::vorn
