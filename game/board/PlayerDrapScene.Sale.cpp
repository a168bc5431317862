/*
 * Sells the held soldier for jade when it is dropped on the altar. The price is looked up at the
 * pickup and shown as the finger nears the altar. At the drop, a small army, a loss of needed
 * power or a high level opens a question first, unless its toggle is off. Meanwhile isTips halts
 * the drag's frames and the piece stays held, until the answer sells it or sends it home.
 */
#include "game/board/PlayerDrapScene.h"
#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/BattleController.h"
#include "game/board/DropEffectController.h"
#include "game/board/SoldierDrag.h"
#include "game/economy/altar/AltarItem.h"
#include "game/foundation/EventUtil.h"
#include "game/foundation/GameData.h"
#include "game/foundation/player/PlayerData.h"
#include "game/screens/TipsManager.h"
#include "game/screens/WindowsManager.h"

namespace {

/// The price shows from the second of these, and goes again on the way back between them.
constexpr float kNearAltarX = 5.5f;
constexpr float kOverAltarX = 7.5f;

AltarItem* Altar() {
    return zubdemo::vorn::BattleController::Instance()->AltarItem_;
}

std::optional<int> PriceOf(const SoldierDrag* piece) {
    for (const SoldierSellData& row : ReadTablesManager::Instance()->soldierSellDatas)
        if (row.type == piece->GetData()->type && row.level == piece->GetData()->level) return row.price;
    // Without a matching row the preview falls back to 0, and JadeFormSellSoldier refuses the
    // sale.
    return std::nullopt;
}

int SoldierCount() {
    return static_cast<int>(PlayerData::Instance()->SoldierModels().size());
}

}  // namespace

void PlayerDrapScene::ShowAltarInvitation(bool show) {
    AltarItem* altar = Altar();
    if (!altar) return;
    altar->SetEffectByType(AltarItem::EffectType::drag, show);
    if (!show) return;
    altar->CutSaleShort();
    currentJade = PriceOf(pickedCube).value_or(0);
}

void PlayerDrapScene::PreviewAltarPrice(float fingerX) {
    // At x 8 the price is switched on, at 6 it is switched off, and at 5 the display is left as it
    // was.
    if (fingerX > kNearAltarX) dController->ShowAltarPrice(fingerX > kOverAltarX, currentJade, true);
}

bool PlayerDrapScene::OfferToAltar() {
    dController->ShowAltarPrice(false, 0, true);
    Log::Info("isTriggerAltar");
    if (AskIsDeleteSoldier(pickedCube)) return true;
    // Sold or refused, the result is false and PackUP finishes the drag: a sold piece is gone by
    // then, a refused one flies home.
    if (!DeleteThisSoldier(pickedCube)) AltarItem::SetCameraMultiTargetObjectiveEnable(true);
    return false;
}

bool PlayerDrapScene::AskIsDeleteSoldier(SoldierDrag* piece) {
    const GameData* data = GameData::Instance();
    TipType tip{};
    // The first case that fits wins, and a toggle that is off passes on to the next. With six
    // soldiers and this toggle off no sale slips through, because DeleteThisSoldier tests the
    // count again. The power case compares what would be left after the sale with what the current
    // level needs.
    if (SoldierCount() <= MaxSoldierDeleteCount && TipsManager::MaxConfineToggle)
        tip = TipType::MaxConfine;
    else if (data->CountPower() - GameData::EntityPower(piece) < data->GetCurrentLevelPower() &&
             TipsManager::LowPowerToggle)
        tip = TipType::LowPower;
    // The record's level: the piece's own catches up with a merge only at its next payment.
    else if (piece->GetData()->level >= MaxSoldierDeleteLevel && TipsManager::AltarHighLevelToggle)
        tip = TipType::AltarHighLevel;
    else
        return false;

    currentAskDeleteSoldier = piece;
    piece->isTriggerAltar = false;
    isTips = true;
    auto* tips = WindowsManager::_instance()->UITipsParent->RequireComponent<TipsManager>();
    const auto cancel = [this] { AskPanelClickNO(); };
    // The small-army tip offers no sale, so its one callback cancels; the other tips take the
    // selling callback first and the cancelling one second.
    if (tip == TipType::MaxConfine)
        tips->ShowTipItem(false, false, tip, cancel, {});
    else
        tips->ShowTipItem(
            true, true, tip, [this] { AskPanelClickOK(); }, cancel);
    return true;
}

bool PlayerDrapScene::DeleteThisSoldier(SoldierDrag* piece) {
    const Sav::Batch jadeAndSoldierTogether;
    // The count must be tested first, because JadeFormSellSoldier already pays: with six soldiers
    // the condition ends before any jade is added.
    if (SoldierCount() <= MaxSoldierDeleteCount || !JadeFormSellSoldier(piece)) return false;
    // Reads the piece's coins before RemoveSoldier destroys it. The total stops at zero: 100 less
    // 130 gives 0.
    SetAverageCoins(std::max(averageC - piece->AverageCoinNum, 0));
    RemoveSoldier(piece);
    PlayerData::Instance()->SaveSoldierModels();
    if (AltarItem* altar = Altar()) altar->SetEffectByType(AltarItem::EffectType::Tigger, false);
    PlaceWaitingSoldiers();
    // The card button has room again.
    EventUtil::Send(Msg::kLatticeChange);
    AnnouncePowerSoon();
    return true;
}

bool PlayerDrapScene::JadeFormSellSoldier(SoldierDrag* piece) {
    const auto price = PriceOf(piece);
    if (!price) return false;
    PlayerData* player = PlayerData::Instance();
    player->SetJade(SaturatingAdd(player->Jade(), SaturatingCast<std::uint64_t>(*price)));
    if (piece->AltarObj) piece->AltarObj->RequireComponent<AltarItem>()->ShowSellJadePrice(*price);
    return true;
}

void PlayerDrapScene::AskPanelClickOK() {
    // The piece may be gone by the time of the answer, or the sale may be refused; both end as if
    // the player had declined.
    if (!currentAskDeleteSoldier || !DeleteThisSoldier(currentAskDeleteSoldier)) return AskPanelClickNO();
    EndQuestion();
    // The altar keeps the camera still while the price rises, but not at the close-up of the drag.
    AltarItem::ZoomOutToTheField();
}

void PlayerDrapScene::AskPanelClickNO() {
    dController->HideThisObj();
    if (currentAskDeleteSoldier) Back(currentAskDeleteSoldier);
    AltarItem::SetCameraMultiTargetObjectiveEnable(true);
    EndQuestion();
}

// Lets OnFrame run again and releases the piece that PackUP kept held. An accepted and a declined
// question both end here.
void PlayerDrapScene::EndQuestion() {
    isTips = false;
    currentAskDeleteSoldier = nullptr;
    ForgetDrag();
}
