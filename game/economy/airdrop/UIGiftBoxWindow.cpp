/*
 * Fills the gift box window from one table row and pays out its contents. SetAir_DropAwardData
 * must come first, because it stores the row, its text and its parts, which the icons and the
 * payment read later. The get button pays a free box at once; for any other it only starts the
 * video, and the payment is left to GiveAward. That method takes the row away before it pays, so
 * taps and calls that come later do nothing.
 */
#include "game/economy/airdrop/UIGiftBoxWindow.h"

#include "engine/core/Saturate.h"
#include "game/battle/BattleController.h"
#include "game/board/PlayerDrapScene.h"
#include "game/economy/airdrop/UIGiftItem.h"
#include "game/foundation/GuideEvent.h"
#include "game/foundation/player/PlayerData.h"
#include "game/screens/UIUtil.h"
#include "game/screens/common/Toolkit.h"
#include "game/screens/home/MainWindow.h"
#include "game/services/ads/AdTag.h"
#include "game/services/ads/SDK_Pramater.h"
#include "game/services/analytics/ZubAnalysis.h"

using GiftAward::Part;
using zubg_brannock::ZubAnalysis;

namespace zubgame::art {
namespace {

constexpr int kSecondsPerMinute = 60;

/// A full board gets another cell for the soldier. When there is none left to open, the soldier waits in the queue.
void GiveSoldier(const std::string& type, int level, bool forVideo) {
    PlayerDrapScene* board = PlayerDrapScene::Instance();
    const PlayerData* player = PlayerData::Instance();
    if (!board->HasFreeCell() && player->Lattice() < PlayerDrapScene::kCellCount) {
        board->OpenNextCell();
        GuideEvent::SendAction(GuideAction::kEndFieldGuide);
    }
    board->BuySoldier(type, level);
    // The reported value is the level times the next card's price, capped instead of overflowing:
    // level 3 at a price of 200 counts as 600.
    ZubAnalysis::QM_IOS_GetSoldier(type, forVideo ? ZubAnalysis::kSourceAd : ZubAnalysis::kSourceFree,
                                   SaturatingMul(level, player->NextCardPrice()));
}

void GiveDoubleCoins(int seconds) {
    PlayerData* player = PlayerData::Instance();
    // Extends the time still running instead of replacing it: 120 seconds left and a box of 600
    // make 720. A negative rest counts as zero, so that it does not shorten the new reward.
    player->SetDoubleCoinTimeCold(SaturatingAdd(std::max(player->DoubleCoinTimeCold(), 0), seconds));
    MainWindow::Instance()->DoubleCoinTimeRun();
}

void Give(const Air_DropAwardModel& award, Part part) {
    if (part == Part::Coins) return UIUtil::FlyCoin(GiftAward::CoinsOf(award), "", RewardsInFlight::Safety::Durable);
    if (part == Part::DoubleCoins) return GiveDoubleCoins(award.awardItem_3);
    // Soldiers are handed over one by one, because each may fill the last free cell and the next
    // one must check again.
    for (const auto& [type, level, count] : GiftAward::SoldiersOf(award))
        for (int i = 0; i < count; ++i) GiveSoldier(type, level, award.isShowAd == 1);
}

}  // namespace

REGISTER_COMPONENT(UIGiftBoxWindow);

void UIGiftBoxWindow::Describe(Fields& fields) {
    REQUIRE_NAMED(fields, CloseBtn, GetBtn, TitleText, ConditionText, GiftParent, AwardImages, SoldierImages);
    fields.Required("UIGiftItem", UIGiftItem_);
    fields.Required("videoFace", videoFace_);
    fields.Required("freeFace", freeFace_);
}

void UIGiftBoxWindow::OnEnabled() {
    // Connected at each switch-on and disconnected at each switch-off, so a window that is shown
    // again does not answer one tap twice.
    GetBtn->onClick.Connect(this, &UIGiftBoxWindow::GetAwardEvent);
    CloseBtn->onClick.Connect(this, [] { BattleController::Instance()->ResetAir_DropUI(); });
}

void UIGiftBoxWindow::OnDisabled() {
    for (Button* button : {CloseBtn, GetBtn})
        if (button) button->onClick.Disconnect(this);
}

void UIGiftBoxWindow::SetAir_DropAwardData(const Air_DropAwardModel& award) {
    // These members are set before any icon is made: AddIcon takes the title from the row, and
    // ShowPart formats `awardInfo`.
    awardData = &award;
    awardInfo = Translate(award.strInfo);
    Awardtype = GiftAward::PartsOf(award);
    TitleText->SetText(Translate("D_Box_GiftBag"));
    ShowButton(award.isShowAd != 0);
    // The first box shows one treasure picture instead of its parts, and its text is used without
    // filling in numbers. `Awardtype` is filled all the same, since GiveAward pays from it.
    if (award.id == GiftAward::kFirstBox) return AddIcon(AwardImages.at(kTreasureImage), awardInfo);
    for (const Part part : Awardtype) ShowPart(part);
}

void UIGiftBoxWindow::ShowButton(bool needsVideo) {
    GetBtn->Owner()->RequireComponent<Image>()->SetSprite(needsVideo ? videoFace_ : freeFace_);
    // Relies on the order of the scene objects: the button's first child holds the video mark at 0
    // and the caption at 1. Reordering them would hide or relabel the wrong one.
    const SceneObject* content = GetBtn->Owner()->Child(0);
    content->Child(0)->SetActive(needsVideo);
    content->Child(1)->RequireComponent<Label>()->SetText(Translate(needsVideo ? "GetNow" : "Claim"));
}

void UIGiftBoxWindow::ShowPart(Part part) {
    if (part == Part::Coins)
        return AddIcon(AwardImages.at(kCoinsImage), Format(awardInfo, GiftAward::CoinsOf(*awardData)));
    // The row gives seconds and the text shows whole minutes, rounded down: 600 reads 10, and 90
    // reads 1.
    if (part == Part::DoubleCoins)
        return AddIcon(AwardImages.at(kDoubleCoinsImage),
                       Format(awardInfo, awardData->awardItem_3 / kSecondsPerMinute));
    for (const GiftAward::Soldiers& entry : GiftAward::SoldiersOf(*awardData))
        AddIcon(SoldierImage(entry.type), Format(awardInfo, entry.level, UIUtil::getSoldierNameByType(entry.type)));
}

void UIGiftBoxWindow::AddIcon(Sprite sprite, std::string text) {
    const auto* icon = UIGiftItem_.Instantiate(GiftParent)->RequireComponent<UIGiftItem>();
    icon->IconNameText->SetText(Translate(awardData->titleName));
    icon->GiftIcon->SetSprite(sprite);
    icon->CoinInfoText->Owner()->SetActive(false);
    icon->SoldierInfoText->Owner()->SetActive(false);
    ConditionText->SetText(std::move(text));
}

Sprite UIGiftBoxWindow::SoldierImage(const std::string& type) const {
    const auto& types = DataConfiger::soldierTypes;
    const auto found = std::ranges::find(types, type);
    // SoldierImages must keep the same order as `soldierTypes`, as the position in one is used in
    // the other. An unknown type gets the first picture.
    return SoldierImages.at(found == types.end() ? 0 : found - types.begin());
}

void UIGiftBoxWindow::GetAwardEvent() {
    if (!awardData) return;
    if (awardData->isShowAd == 0) return GiveAward();
    GiftAward::OfferOf(*awardData)
        .Play(AdTag::kGiftBox, 0, GiftAward::AnalysisTypeOf(*awardData), AdPlacement::kOfflineDouble);
}

void UIGiftBoxWindow::GiveAward() {
    const Air_DropAwardModel* award = std::exchange(awardData, nullptr);
    if (!award) return;
    // The parts and the mark for the first box belong in one save. Stored apart, a stop between
    // them could leave the first box paid and still on offer.
    const Sav::Batch wholeBoxInOneWrite;
    for (const Part part : Awardtype) Give(*award, part);
    if (award->id == GiftAward::kFirstBox) PlayerData::Instance()->SetFirstGetBoxAward(1);
    Sav::Flush();
    // Stays last, because the controller destroys the window and its members must not be touched
    // after that.
    BattleController::Instance()->ResetAir_DropUI();
}

}  // namespace zubgame::art
