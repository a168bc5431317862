/*
 * Sells soldier cards, board cells and hero levels on the home screen. For each there is a click
 * handler that checks and pays, and a state method that sets the button, price, mask and red mark
 * from the player's coins and the tables. The flags `buySoldierFree` and `buyFieldFree` waive a
 * price in both places, so handler and display have to treat them alike. Purchases hold a save
 * batch while the price is paid and the goods are handed over.
 */
#include "game/screens/home/MainWindow.h"
#include "engine/core/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/battle/BattleController.h"
#include "game/board/PlayerDrapScene.h"
#include "game/foundation/EventUtil.h"
#include "game/foundation/GuideEvent.h"
#include "game/foundation/Messages.h"
#include "game/foundation/player/PlayerData.h"
#include "game/screens/UIGray.h"
#include "game/screens/WindowsManager.h"
#include "game/screens/common/VideoOffer.h"
#include "game/screens/home/HomeAnalytics.h"
#include "game/services/ads/AdController.h"
#include "game/services/ads/AdTag.h"
#include "game/services/ads/SDK_Pramater.h"
#include "game/services/analytics/AnalysisType.h"
#include "game/services/analytics/ZubAnalysis.h"

using namespace zubdemo::vorn;
using zubg_brannock::ZubAnalysis;

namespace {

constexpr char kFreeTerm[] = "Free";
const VideoOffer kCellOffer{HomeAnalytics::kScreen, HomeAnalytics::kBuyCellButton, "BuyGrid", "Grid"};

bool CanAfford(int price) {
    // Compares by value even if one side is signed and the other unsigned, where a plain >= could
    // turn a negative number into a huge one.
    return std::cmp_greater_equal(PlayerData::Instance()->Coin(), price);
}

bool Pay(int price, std::string_view reason) {
    return PlayerData::Instance()->PayOrAddCoin(price, PlayerData::kPay, reason) == PlayerData::kAccepted;
}

void ReportShortOfCoins() {
    EventUtil::Send(Msg::kTipSmg, "金币不足");
}

struct NextCell {
    const GridOpenData* row;
    bool allOpen;
};

// The table reports through `isMax` whether cells remain: it starts at -1, and only 1 counts as
// all open. The row can be null, so callers test it before reading the cost.
NextCell FindNextCell() {
    int isMax = -1;
    const GridOpenData* row =
        ReadTablesManager::Instance()->GetGridOpenDataByOrder(isMax, PlayerData::Instance()->Lattice());
    return {row, isMax == 1};
}

}  // namespace

void MainWindow::DrawClick() {
    // Lives until the function returns, by whichever path, so the payment inside PayCard and a
    // card bought below share one batch.
    const Sav::Batch priceAndCardTogether;
    if (!PayCard()) return;
    const PlayerData* player = PlayerData::Instance();
    const auto unlocked = ReadTablesManager::Instance()->GetAllUnlockByTheLevel(player->CurrUnlockGK());
    // The card is already paid for here. With a single unlocked type there is nothing to choose,
    // so it is bought directly without the window.
    if (unlocked.size() > 1) return WindowsManager::_instance()->OpenSelectCardWindow();
    if (unlocked.empty()) return;
    PlayerDrapScene::Instance()->BuySoldier(unlocked.front().type, 1);
    ZubAnalysis::QM_IOS_GetSoldier(unlocked.front().type, ZubAnalysis::kSourceCoins, player->NextCardPrice());
    GuideEvent::SendAction(GuideAction::kBuySoldier);
}

bool MainWindow::PayCard() {
    PlayerData* player = PlayerData::Instance();
    // A free card skips Pay altogether, but is still counted below like a paid one. The price is
    // read before the count changes, and the button is refreshed after it.
    if (!buySoldierFree && !Pay(player->NextCardPrice(), AnalysisType::COINCOST_DRAW_CARD)) return false;
    player->ChangeCardTimes();
    btn_DrawState();
    return true;
}

void MainWindow::btn_DrawState() {
    const int price = PlayerData::Instance()->NextCardPrice();
    // The tutorial's battle has no board, rather than a full one.
    const bool hasRoom =
        PlayerDrapScene::Instance()->HasFreeCell() || !PlayerDrapScene::Instance()->LatticeListInited();
    const bool affordable = buySoldierFree || CanAfford(price);
    // The price and the mask take turns: the mask appears when the board is full or the card is
    // free.
    const bool showsPrice = hasRoom && !buySoldierFree;
    text_Draw->SetText(std::to_string(price));
    coin_Draw->SetActive(showsPrice);
    text_DrawMask->SetTerm(buySoldierFree ? kFreeTerm : "NoGrid");
    text_DrawMask->Owner()->SetActive(!showsPrice);
    // Room and coins act separately: a full board disables the button, while a lack of coins only
    // goes through UIGray.
    btn_Draw->SetEnabled(hasRoom);
    UIGray::SetUsable(btn_Draw, affordable);
    ResetRedShow(red_Draw, hasRoom && affordable);
    // Sent at each refresh that finds the board full, not just when the last cell fills.
    if (!hasRoom) GuideEvent::SendAction(GuideAction::kNoMoreFields);
}

// The flag lasts until the next click on the cell button, and the refresh makes the button show
// the free offer at once.
void MainWindow::GuideFreeField() {
    buyFieldFree = true;
    btn_GridState();
}

void MainWindow::BuyLatticeClick() {
    const Sav::Batch priceAndCellTogether;
    // Clears the flag as it reads it, so the free cell is given once and a refresh during the
    // opening already sees the normal price.
    if (std::exchange(buyFieldFree, false)) {
        PlayerDrapScene::Instance()->OpenNextCell();
        return GuideEvent::SendAction(GuideAction::kEndFieldGuide);
    }
    const auto [row, allOpen] = FindNextCell();
    if (!row || allOpen) return;
    // Checked ahead of Pay to tell the player what is missing. Pay still has the last word: the
    // cell opens only if it accepts.
    if (!CanAfford(row->cost)) return ReportShortOfCoins();
    PlayerData::Instance()->AddBuyFieldCount(1);
    if (Pay(row->cost, AnalysisType::COINCOST_GRID_UNLOCK)) PlayerDrapScene::Instance()->OpenNextCell();
}

// Only requests the video and reports the click; no cell is opened here.
void MainWindow::BuyLatticeTV() {
    kCellOffer.Play(AdTag::kOpenCell, 0, AnalysisType::AD_BUY_GRID, AdPlacement::kOpenCell);
}

// Ends in one of three displays: "MAX" when all cells are open, the video button when the next
// cell is meant for video and one is available, or else the coin price. A video cell with no video
// ready thus falls back to its cost in coins.
void MainWindow::btn_GridState() {
    const auto [row, allOpen] = FindNextCell();
    coin_Lattice->SetActive(!allOpen);
    if (allOpen) {
        text_LatticeMask->SetText("MAX");
        text_LatticeMask->Owner()->SetActive(true);
        btn_LatticeTV->Owner()->SetActive(false);
        UIGray::SetUsable(btn_BuyLattice, false);
        return ResetRedShow(red_Lattice, false);
    }
    if (!row) return;

    // The tutorial's free cell is taken with the plain button, whatever the cell would have cost.
    const bool byVideo = row->coinType == GridOpenData::kOpenedByVideo && !buyFieldFree;
    if (byVideo && AdController::Instance()->IsAdAvailable(AdPlacement::kOpenCell)) return OfferCellForVideo();
    // Without a video to play, its button would only hide the price.
    btn_LatticeTV->Owner()->SetActive(false);
    const bool affordable = buyFieldFree || CanAfford(row->cost);
    coin_Lattice->Require("Icon")->SetActive(!buyFieldFree);
    UIGray::SetUsable(btn_BuyLattice, affordable);
    ResetRedShow(red_Lattice, affordable);
    buyFieldFree ? text_LatticeCost->SetTerm(kFreeTerm) : text_LatticeCost->SetText(std::to_string(row->cost));
}

void MainWindow::OfferCellForVideo() {
    // Reports the exposure only when the button goes from hidden to shown, so repeated refreshes
    // do not count the same offer again.
    if (!btn_LatticeTV->Owner()->IsActive()) kCellOffer.Expose();
    btn_LatticeTV->Owner()->SetActive(true);
    coin_Lattice->SetActive(false);
    // The plain button stops reacting but is not greyed, and the red mark stays on because this
    // offer costs no coins.
    btn_BuyLattice->SetInteractable(false);
    UIGray::SetGray(btn_BuyLattice->Owner(), false);
    ResetRedShow(red_Lattice, true);
}

void MainWindow::HeroLevelClick() {
    PlayerData* player = PlayerData::Instance();
    const ReadTablesManager* tables = ReadTablesManager::Instance();
    // At the top the next row is the last one again: its price would buy nothing.
    if (tables->GeneralLevelMax(player->CurrGeneralLevel())) return;
    // Fetched before the level changes, so the price paid belongs to the level being bought.
    // Afterwards the same call would look one level further.
    const GeneralLevelModel* next = tables->GetNextGeneralData(player->CurrGeneralLevel());
    if (!next) return;
    if (!CanAfford(next->coinNum)) return ReportShortOfCoins();
    // Opened only after the checks, since the early returns change nothing. It covers both the new
    // level and its price.
    const Sav::Batch priceAndLevelTogether;
    player->ChangeGeneralLevel();
    Pay(next->coinNum, AnalysisType::COINCOST_GENERAL_LEVEL);
    BattleController::Instance()->PlayerHeroLevelUp();
    // Comes last, so that listeners find the level raised and the payment made.
    EventUtil::Send(Msg::kGameEvt, GameEvt::kGeneralLevel);
}

void MainWindow::btn_GeneralBtnState() {
    const ReadTablesManager* tables = ReadTablesManager::Instance();
    const int level = PlayerData::Instance()->CurrGeneralLevel();
    const GeneralLevelModel* current = tables->GetGeneralData(level);
    const GeneralLevelModel* next = tables->GetNextGeneralData(level);
    // Tested before anything is set, so a missing row leaves the whole panel as it was.
    if (!current || !next) return;

    const bool atTop = tables->GeneralLevelMax(level);
    // At the top there is still a next row with a price. Without the test for the top, a player
    // with enough coins would see a usable button whose click HeroLevelClick ignores.
    const bool affordable = !atTop && CanAfford(next->coinNum);
    text_HeroMask->Owner()->SetActive(atTop);
    coin_Hero->SetActive(!atTop);
    UIGray::SetUsable(btn_Hero, affordable);
    ResetRedShow(red_Hero, affordable);
    text_HeroCost->SetText(std::to_string(next->coinNum));
    text_HeroLevel->SetText(Format("LV{0}", level));
    text_HeroHp->SetText(std::to_string(current->hp));
    text_HeroAttack->SetText(std::to_string(current->attack));
}
