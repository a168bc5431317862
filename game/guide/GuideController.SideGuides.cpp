/*
 * Runs the lessons beside the main one: special map, shopping, opening a field and the altar. A
 * Guide_ function checks whether its lesson is due, claims it with BeginLesson and gives up if
 * that is refused; then it points at a button. The On functions report what the player did and
 * move the lesson on or end it with EndLesson. What has been learnt is kept in saved keys, or for
 * the altar in the player's TeachAltarTime, so a finished lesson is not repeated.
 */
#include "game/guide/GuideController.h"
#include "engine/core/Log.h"
#include "game/board/PlayerDrapScene.h"
#include "game/economy/altar/UIAltarWindow.h"
#include "game/foundation/GameData.h"
#include "game/foundation/player/PlayerData.h"
#include "game/screens/WindowsManager.h"
#include "game/screens/common/Toolkit.h"
#include "game/screens/home/MainWindow.h"

namespace zubg_brannock::guide {
namespace {

constexpr int kSpecialMapStage = 6;
constexpr float kAttackSpeedDelay = 1.2f;
constexpr float kOpenFieldDelay = 0.6f;
constexpr float kAltarPointDelay = 0.4f;
constexpr float kAltarRefreshDelay = 0.5f;

// Heights on an element, for ShowDialogAt.
constexpr float kLowerEdge = 0;
constexpr float kUpperEdge = 1;

bool IsDone(std::string_view guideKey) {
    return Sav::Get(guideKey, 0) != 0;
}

void SaveAsDone(std::string_view guideKey) {
    Sav::Set(guideKey, 1);
    Sav::Flush();
}

UIAltarWindow* AltarWindow() {
    return WindowsManager::_instance()->altarShopWindow;
}

}  // namespace

// True when the lesson is running, whether it began now or earlier; false when it is not due,
// already done or refused.
bool GuideController::Guide_SpecialMap() {
    if (SpecialMapGuidStarted()) return true;
    if (PlayerData::Instance()->CurrUnlockGK() < kSpecialMapStage || IsDone(SaveDataEnum::kSpecialMapGuideDone))
        return false;
    if (!BeginLesson(Lesson::SpecialMap)) return false;

    MainWindow* home = MainWindow::Instance();
    home->SetSpecialBtnActive(true);
    UiRect* button = UiRect::Of(home->SpecialMapButton()->Owner());
    Allow(home->SpecialMapButton());
    MaskUIElement(button);
    ShowHandOn(button);
    // With a height of 0 the text would cover the button, so ShowDialogAt moves it beneath
    // whenever the two overlap sideways.
    ShowDialogAt(Translate("D_Guide_Nine"), button, kLowerEdge);
    return true;
}

void GuideController::OnSpecialMapOpened() {
    if (!SpecialMapGuidStarted()) return;
    EndLesson(Lesson::SpecialMap);
    Sav::Set(SaveDataEnum::kSpecialMapGuideDone, 1);
}

void GuideController::Guide_SHOPPING() {
    GameData* game = GameData::Instance();
    PlayerDrapScene* board = PlayerDrapScene::Instance();
    const int stage = PlayerData::Instance()->CurrUnlockGK();
    if (ShoppingGuideStarted()) return Log::Info("Guide_SHOPPING>> already started");
    // A lost battle makes the lesson due at any stage; without one it waits for the final level in
    // the settings.
    if (!game->LastFightDefeated && stage < settings.shoppingGuideFinalLevel)
        return Log::Info(
            "Guide_SHOPPING>> GameData.Instance.LastFightDefeated={0} PlayerData.Instance.CurrUnlockGK={1}",
            game->LastFightDefeated, stage);
    if (IsDone(SaveDataEnum::kShoppingGuideDone)) return Log::Info("Guide_SHOPPING>> passed");
    if (!board->LatticeListInited()) return Log::Info("Guide_SHOPPING>> lattice not inited");
    // Before the cell is opened, which may make the altar's lesson due.
    if (!BeginLesson(Lesson::Shopping)) return;

    // The lesson needs a free cell, so a full board gets one opened. The second check finds out
    // whether that worked: if not, the lesson is given back, or it would stay claimed with nothing
    // to show.
    if (!board->HasFreeCell()) {
        board->SetLatticeUnLock();
        if (!board->HasFreeCell()) {
            EndLesson(Lesson::Shopping);
            return Log::Info("Guide_SHOPPING>> no more lattice ");
        }
        PlayerData::Instance()->ChangeLattice();
    }
    game->ShopNavToSoldiers = true;
    PointAt(MainWindow::Instance()->ShopButton(), "D_Guide_Five");
}

void GuideController::OnShopOpened() {
    if (!ShoppingGuideStarted()) return;
    insideWindow_ = true;
    CoverScreen();
}

void GuideController::OnShopGiftTaken() {
    // Saved at the gift, before the lesson's last step, so a game restarted after this point does
    // not begin the lesson again.
    SaveAsDone(SaveDataEnum::kShoppingGuideDone);
}

void GuideController::OnShopClosed() {
    // insideWindow_ shows that the shop was opened during this lesson, and AttackSpeedX2Started
    // keeps a second closing from scheduling the step twice.
    if (!ShoppingGuideStarted() || !insideWindow_ || AttackSpeedX2Started) return;
    AttackSpeedX2Started = true;
    insideWindow_ = false;
    CoverScreen();
    NextStepAfter(kAttackSpeedDelay, [this] {
        // Set before UpdateUIStates, so that the refresh finds it and the button is ready to be
        // pointed at.
        GameData::Instance()->ShouldShowAttackSpeedX2 = true;
        MainWindow* home = MainWindow::Instance();
        home->UpdateUIStates();
        home->GuideFreeAttackSpeed();
        PointAt(home->AttackSpeedX2Button(), "D_Guide_Seven");
    });
}

void GuideController::OnAttackSpeedDoubled() {
    AttackSpeedX2Started = false;
    EndLesson(Lesson::Shopping);
}

void GuideController::Guide_OPEN_FIELD() {
    const PlayerDrapScene* board = PlayerDrapScene::Instance();
    if (!board->LatticeListInited() || board->HasFreeCell() || IsDone(SaveDataEnum::kOpenFieldGuideDone)) return;
    const PlayerData* player = PlayerData::Instance();
    // With a field bought or all cells open there is nothing left to teach. Saving the lesson as
    // done makes later calls stop at the first check.
    if (player->BuyFieldCount() > 0 || player->Lattice() >= PlayerDrapScene::kCellCount) {
        EndOpenFieldGuide();
        return Log::Info("Open-field-guide skipped.");
    }
    if (OpenFieldGuideStarted() || !BeginLesson(Lesson::OpenField)) return;
    NextStepAfter(kOpenFieldDelay, [this] {
        MainWindow* home = MainWindow::Instance();
        home->GuideFreeField();
        PointAt(home->BuyLatticeButton(), "D_Guide_Four");
    });
}

void GuideController::EndOpenFieldGuide() {
    EndLesson(Lesson::OpenField);
    SaveAsDone(SaveDataEnum::kOpenFieldGuideDone);
}

void GuideController::OnAltarOpened() {
    UIAltarWindow* window = AltarWindow();
    const bool hasRoom = PlayerDrapScene::Instance()->HasFreeCell();
    // A soldier needs a free cell, so a full board is offered a property instead. The chosen list
    // must not be empty, even if the lesson is then refused. The cast gives both branches the same
    // type, so the reference is to the window's own product.
    const UIAltarWindow::Product& offer =
        hasRoom ? static_cast<UIAltarWindow::Product&>(window->soldierArr.front()) : window->propertyArr.front();
    if (!BeginLesson(Lesson::Altar)) return;
    insideWindow_ = true;
    // At once, or the window could be closed before the hand comes.
    CoverScreen();
    // Scrolled into view first and then held there, since the mask and the hand are placed once
    // and would not move along.
    window->ScrollTo(offer);
    window->SetDrag(false);
    Guide_AltarJade(UiRect::Of(offer.bind_), offer.btnBg->Rectangle(),
                    Translate(hasRoom ? "D_Guide_thirteen" : "D_Guide_fourteen"));
}

void GuideController::OnAltarOfferBought() {
    PlayerData* player = PlayerData::Instance();
    // TeachAltarTime goes from kBuy to kRefresh to kDone, and a call at any other stage is
    // ignored. The stage advances even when another lesson is running; just the pointing is left
    // out then.
    if (player->TeachAltarTime() != AltarLesson::kBuy) return;
    player->SetTeachAltarTime(AltarLesson::kRefresh);
    Log::Info("完成altar_buy_end");
    if (lesson_ != Lesson::Altar) return;

    CoverScreen();
    AltarWindow()->SetDrag(true);
    // The window must stay open until the refresh; OnAltarRefreshed gives the button back.
    AltarWindow()->DisableCloseBtn(true);
    // Guide_AltarJade waits as well, so the hand comes after 0.5 + 0.4 = 0.9.
    NextStepAfter(kAltarRefreshDelay, [this] {
        Log::Info("开始刷新指引");
        Guide_AltarJade(AltarWindow()->refreshTimeBg, UiRect::Of(AltarWindow()->refreshBtn->Owner()),
                        Translate("D_Guide_fifteen"));
        Log::Info("结束刷新指引");
    });
}

void GuideController::OnAltarRefreshed() {
    PlayerData* player = PlayerData::Instance();
    if (player->TeachAltarTime() != AltarLesson::kRefresh) return;
    player->SetTeachAltarTime(AltarLesson::kDone);
    EndLesson(Lesson::Altar);
    AltarWindow()->DisableCloseBtn(false);
}

void GuideController::Guide_AltarJade(UiRect* background, UiRect* button, std::string text) {
    NextStepAfter(kAltarPointDelay, [this, background = Ref(background), button = Ref(button), text = std::move(text)] {
        MaskUIElement(background);
        ShowHandOn(button);
        // At a height of 1 the text starts exactly at the upper edge, which does not count as
        // covering, so it stays above unless the frame's top pushes it down.
        ShowDialogAt(text, background, kUpperEdge);
    });
}

}  // namespace zubg_brannock::guide
