/*
 * Runs a drag frame by frame: a new touch picks up the piece drawn under it, later frames move it
 * and aim the drop, and the touch's end settles it as a merge, a swap, a move, a sale or a flight
 * home. A soldier's record names its cell, so a drop changes the record first and then flies the
 * piece to the cell that the record names. The held piece and its targets live in pickedCube,
 * targetCube and targetFormGrid, which the sale code shares.
 */
#include "game/board/PlayerDrapScene.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiEvents.h"
#include "game/battle/BattleController.h"
#include "game/board/DragLimits.h"
#include "game/board/DropEffectController.h"
#include "game/board/FormGridData.h"
#include "game/board/SoldierDrag.h"
#include "game/foundation/EventUtil.h"
#include "game/foundation/GuideEvent.h"
#include "game/foundation/Messages.h"
#include "game/foundation/player/AchievementMsg.h"
#include "game/foundation/player/PlayerData.h"
#include "game/services/analytics/ZubAnalysis.h"

using zubdemo::vorn::BattleController;
using zubg_brannock::ZubAnalysis;

namespace {

constexpr float kPickDistance = 1000;
constexpr float kFlyBackTime = 0.5f;
constexpr float kPowerChangeDelay = 0.1f;

}  // namespace

Vec2 PlayerDrapScene::TouchPosition() {
    // FirstTouch is null while nothing touches the screen, so the test must come before the
    // dereference; the result is then a default Vec2.
    return IsTouchUp() ? Vec2{} : Input::FirstTouch()->position;
}

bool PlayerDrapScene::IsTouchDown() const {
    return !IsTouchUp() && Input::FirstTouch()->phase == TouchPhase::Began && !IsTouchedUI();
}

bool PlayerDrapScene::IsTouchedUI() const {
    return !ignoreUIBlock && !IsTouchUp() && UiEvents::IsOverUi(TouchPosition());
}

bool PlayerDrapScene::IsTouchUp() {
    return Input::FirstTouch() == nullptr;
}

void PlayerDrapScene::EnableDrags(bool enable) {
    dragEnabled = enable;
    if (enable || !isDraging) return;
    // The finger's lifting would go unseen, and leave the piece in the air and the home screen's buttons dead.
    targetCube = nullptr;
    targetFormGrid = nullptr;
    // With both targets and the altar flag cleared, PackUP finds nothing to merge, swap, move or
    // sell, and EndDrag just sends the piece home.
    if (pickedCube) pickedCube->isTriggerAltar = false;
    EndDrag();
}

void PlayerDrapScene::startBattle() {
    for (SoldierDrag* piece : soldierDragList)
        if (piece) piece->ReadyForBattle();
}

void PlayerDrapScene::OnFrame() {
    // An open sale question stops the frame here too, so the piece it asks about stays held until
    // the answer.
    if (isTips || !dragEnabled || BattleController::Instance()->battleStarted) return;
    // While nothing touches the screen EndDrag runs in each frame that gets this far; once the
    // piece is dropped it returns early.
    if (IsTouchDown())
        BeginDrag();
    else if (IsTouchUp())
        EndDrag();

    if (IsTouchUp()) return;
    // A touch that is over can still be listed for this frame. It only brings the tutorial's hand
    // back; the drop waits for a frame in which no touch is left.
    if (Input::FirstTouch()->IsOver()) OnPointerUp();
    if (!pickedCube) return;
    MovePickedCube();
    // The player aims with the piece, which floats beside the finger's point: on a phone the finger hides that point,
    // and in the window the mouse pointer must not stand there to be aimed with instead.
    Input::HideCursorThisStep();
}

void PlayerDrapScene::BeginDrag() {
    // Set even when the touch finds no piece, and cleared again by EndDrag.
    isDraging = true;
    TryPickupTarget();
    if (!pickedCube) return;
    pressPosition_ = TouchPosition();
    fingerMoved_ = false;
    // Looks up the price of pickedCube, so it must follow the pickup.
    ShowAltarInvitation(true);
    BattleController::Instance()->SetEnemysCamereFollow(false, false);
    dController->ShowStarsEffect(true, pickedCube->GetData()->level);
    StopGuideHand();
}

void PlayerDrapScene::EndDrag() {
    isDraging = false;
    if (!pickedCube) return;
    ShowAltarInvitation(false);
    // The level has to be read before PackUP, since a merge or a sale there destroys the piece.
    dController->ShowStarsEffect(false, pickedCube->GetData()->level);
    // A piece let go over the altar leaves the camera to the sale code.
    if (!pickedCube->isTriggerAltar) BattleController::Instance()->SetEnemysCamereFollow(true, false);
    PackUP();
}

void PlayerDrapScene::TryPickupTarget() {
    if (pickedCube) return;
    SoldierDrag* piece = PieceDrawnUnderFinger();
    if (!piece || !piece->selectable) return;
    pickedCube = piece;
    // A flight home from the last drop may still be running, and would pull the piece away from
    // the finger.
    Tweens::KillAll(piece->Owner());
    piece->PackDown();
    // The list begins with the piece itself, which is passed over so that only its partners' cells
    // glow. ForgetDrag puts the glow out.
    for (SoldierDrag* partner : GetUpgradableTargets(piece))
        if (partner != piece) LatticeList[partner->GetData()->index]->ShowCanLevelUpEffect(true);
}

SoldierDrag* PlayerDrapScene::PieceDrawnUnderFinger() const {
    // What is drawn there, rather than the pieces' colliders: a soldier stands taller than its tile, and a box around
    // it would reach over the badge of the cell behind.
    const Ray ray = Camera::Main()->ScreenRay(TouchPosition());
    SoldierDrag* seen = nullptr;
    SoldierDrag::DrawnHit seenHit;
    for (SoldierDrag* piece : soldierDragList) {
        const std::optional<SoldierDrag::DrawnHit> hit = piece ? piece->DrawnOnRay(ray) : std::nullopt;
        // Keeps the best hit so far: a later piece replaces it only when its own hit covers the
        // one kept.
        if (!hit || hit->distance > kPickDistance || (seen && !hit->Covers(seenHit))) continue;
        seen = piece;
        seenHit = *hit;
    }
    return seen;
}

std::vector<Ref<SoldierDrag>> PlayerDrapScene::GetUpgradableTargets(SoldierDrag* piece) const {
    std::vector<Ref<SoldierDrag>> targets{piece};
    for (SoldierDrag* other : soldierDragList)
        if (other && piece->CanMergeWith(other)) targets.emplace_back(other);
    return targets;
}

void PlayerDrapScene::MovePickedCube() {
    SceneObject* piece = pickedCube->Owner();
    const Vec3 finger = DragLimits::FingerPoint(piece, TouchPosition());
    PreviewAltarPrice(finger.x);
    piece->SetPosition(DragLimits::HeldPosition(finger));
    // Once set it stays set for the whole press, so a finger that goes out and returns still aims
    // by position.
    fingerMoved_ = fingerMoved_ || UiEvents::IsDrag(pressPosition_, TouchPosition());
    // DropPoint reads both the piece's position and fingerMoved_, so this comes after the two
    // lines above.
    pickedCube->AimDrop(DropPoint());
    dController->Follow(piece->Position());
}

Vec3 PlayerDrapScene::DropPoint() const {
    const Vec3 home = LatticeList[pickedCube->GetData()->index]->Owner()->Position();
    return fingerMoved_ ? DragLimits::SeenAtHeight(pickedCube->Owner()->Position(), home.y, *Camera::Main()) : home;
}

void PlayerDrapScene::PackUP() {
    if (!pickedCube) return;
    // A piece under the drop takes precedence over a cell; the cell counts only when there is no
    // target piece and no soldier stands on it.
    if (targetCube)
        pickedCube->CanMergeWith(targetCube) ? MergeIntoTarget() : SwapWithTarget();
    else if (targetFormGrid && targetFormGrid->IsFree())
        MoveToTargetCell();

    // The held piece is tested again at each step because a merge or a sale destroys it. When a
    // question was opened the drag is not forgotten: the answer ends it through EndQuestion.
    if (pickedCube && pickedCube->isTriggerAltar && OfferToAltar()) return;
    if (pickedCube) Back(pickedCube);
    ForgetDrag();
}

void PlayerDrapScene::ForgetDrag() {
    pickedCube = nullptr;
    targetCube = nullptr;
    SetLatticeList();
}

void PlayerDrapScene::MergeIntoTarget() {
    // Lives to the end of the function, so the saves made by the merge and by the waiting soldiers
    // that fill the freed cell belong to one batch.
    const Sav::Batch oneWrite;
    UPLevel();
    AchievementMsg::Send(AchievementKeys::COND_MERGE, AchievementKeys::COND_TARGET_ARMY);
    GuideEvent::SendAction(GuideAction::kSoldierUpgrade);
    PlayerData::Instance()->AddSoldierUpgradeCount(1);
    PlaceWaitingSoldiers();
}

void PlayerDrapScene::UPLevel() {
    if (!pickedCube || !targetCube) return Log::Info("拖动物体或目标物体为空");
    SoldierLatticeModel& merged = *targetCube->GetData();
    // The target's record survives and the held one goes: a target of level 3 becomes level 4 in
    // its own cell.
    ++merged.level;
    RemoveSoldier(pickedCube);

    LatticeList[merged.index]->ShowUping();
    ZubAnalysis::QM_IOS_MergeSoldier(merged.type, merged.level);
    targetCube->UpLevel();
    EventUtil::Send(Msg::kLatticeChange);
    PlayerData* player = PlayerData::Instance();
    player->SaveSoldierModels();
    AchievementMsg::Send(AchievementKeys::COND_LEVEL, AchievementKeys::COND_TARGET_ARMY,
                         player->GetCurrMaxSoldierLevel(), true);
    AnnouncePowerSoon();
}

void PlayerDrapScene::SwapWithTarget() {
    // Only the records trade cells: a held soldier from cell 4 dropped on one in cell 9 gets 9,
    // and the other gets 4. Both cells stay taken, so no mark changes. The target flies here, the
    // held piece at the end of PackUP.
    std::swap(pickedCube->GetData()->index, targetCube->GetData()->index);
    Back(targetCube);
    PlayerData::Instance()->SaveSoldierModels();
}

void PlayerDrapScene::MoveToTargetCell() {
    int& cell = pickedCube->GetData()->index;
    // The old cell must be released before the next line, because `cell` refers to the record's
    // own index and is overwritten there.
    SetThelattceState(cell, false);
    cell = targetFormGrid->index;
    SetThelattceState(cell, true);
    PlayerData::Instance()->SaveSoldierModels();
}

void PlayerDrapScene::Back(SoldierDrag* piece) {
    piece->PackUp();
    Tweens::KillAll(piece->Owner());
    // The destination comes from the record's index, so a caller that moves a soldier must change
    // the index before calling this.
    Tweens::LocalMove(piece->Owner(), LatticeList[piece->GetData()->index]->Owner()->LocalPosition(), kFlyBackTime);
}

void PlayerDrapScene::AnnouncePowerSoon() {
    After(kPowerChangeDelay, [] { EventUtil::Send(Msg::kPowerChange); });
}
