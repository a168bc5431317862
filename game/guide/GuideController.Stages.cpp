/*
 * Runs the main lesson as a chain of stages, from the arrow tip over the first battle, the soldier
 * card and the merge to the double earnings. EnterStage makes a stage current and pending, and
 * SkipToStage also tries to start it at once. Each Guide_ function starts its stage if the
 * conditions hold and otherwise returns or skips ahead, so it can be called again later. The On
 * functions react to what the player did and lead to the next stage. Stages claim the screen with
 * BeginLesson and must release it with EndLesson.
 */
#include "game/guide/GuideController.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "game/battle/BattleController.h"
#include "game/board/PlayerDrapScene.h"
#include "game/foundation/EventUtil.h"
#include "game/foundation/GameData.h"
#include "game/foundation/GuideEvent.h"
#include "game/foundation/Messages.h"
#include "game/foundation/player/PlayerData.h"
#include "game/guide/GuideEnv.h"
#include "game/screens/home/MainWindow.h"

namespace zubg_brannock::guide {
namespace {

using zubdemo::vorn::BattleController;

constexpr float kArrowMaskDelay = 0.8f;
constexpr float kArrowDialogDelay = 0.8f;
constexpr float kArrowTipTime = 2.6f;
constexpr float kStoryTime = 2.8f;
constexpr float kCardDelay = 2.8f;
constexpr float kMergeDelay = 1.8f;
/// Lets the board finish the drop.
constexpr float kMergeEndDelay = 0.01f;
constexpr float kEarningsDelay = 1;
constexpr float kEarningsOfferDelay = 0.1f;

// Without a key the event carries no data, and `value` is ignored.
void SendEvent(std::string_view name, std::string_view key = {}, std::string_view value = {}) {
    GuideEvent event = GuideEvent::Create(name);
    if (!key.empty()) event.SetData(key, value);
    EventUtil::Send(Msg::kGuides, std::move(event));
}

int GameStage() {
    return PlayerData::Instance()->CurrUnlockGK();
}

bool IsFieldReady() {
    return BattleController::Instance()->battleFieldInited;
}

}  // namespace

// Empties the whitelist, so a stage must allow its own buttons after this call, as
// Guide_BATTLE_BUTTON does. The three displays switched off here come back one by one as the
// lessons reach them.
void GuideController::CommonInit() {
    BeginLesson(Lesson::Main);
    buttonWhitelist.clear();
    currGuideState_ = GuideState::Started;
    GameData* game = GameData::Instance();
    game->ShouldShowStageUI = game->ShouldShowEarningsX2 = game->ShouldShowAttackSpeedX2 = false;
}

void GuideController::EnterStage(int stage) {
    currStage_ = stage;
    currGuideState_ = GuideState::Pending;
    // Until the first battle is over, a new start plays it again from the beginning.
    if (stage > GuideStage::FIRST_BATTLE) PlayerData::Instance()->SetCurrGuideStage(stage);
}

void GuideController::SkipToStage(int stage) {
    EnterStage(stage);
    TryStartGuide();
}

void GuideController::Guide_ARROW_TIP() {
    CommonInit();
    PlayerDrapScene::Instance()->EnableDrags(false);
    // The mask comes after 0.8, the text 0.8 later at 1.6, and the next stage at 0.8 + 2.6 = 3.4,
    // which leaves the text 1.8 to be read.
    NextStepAfter(kArrowMaskDelay, [this] {
        MaskUIElement(nullptr);
        SendEvent(GuideEvent::E_MASK_BATTLE_ARROW);
        ShowDialogAtArrow("D_Guide_Zero", kArrowDialogDelay);
        NextStepAfter(kArrowTipTime, [this] { SkipToStage(GuideStage::BATTLE_BUTTON); });
    });
}

void GuideController::Guide_BATTLE_BUTTON() {
    // A run that begins here has no home screen listening yet.
    if (!IsFieldReady()) return;
    CommonInit();
    const Button* fight = MainWindow::Instance()->FightButton();
    Allow(fight);
    SendEvent(GuideEvent::E_MASK_BATTLE_BUTTON);
    ShowHandOn(UiRect::Of(fight->Owner()));
}

void GuideController::OnFirstBattleStarted() {
    // Takes back the event that Guide_ARROW_TIP sent under the same name.
    SendEvent(GuideEvent::E_MASK_BATTLE_ARROW, GuideEvent::kCancelKey, "1");
    CoverScreen();
    guideEnv->DisableMask();
    SkipToStage(GuideStage::FIRST_BATTLE);
}

void GuideController::Guide_FIRST_BATTLE() {
    CommonInit();
    // For a run that begins here. In any other the button has gone by now.
    buttonWhitelist.insert(HomeButton::kFight);
    // Both are switched on again in OnFirstBattleOver.
    GameData::Instance()->ShouldShowGameResult = GameData::Instance()->EnemyDropCoins = false;
}

void GuideController::OnFirstBattleOver() {
    guideEnv->ShowStoryBoard(true);
    NextStepAfter(kStoryTime, [this] {
        guideEnv->ShowStoryBoard(false);
        EndLesson(Lesson::Main);
        // This is the first stage that EnterStage saves, so a game restarted from here on does not
        // replay the first battle. It is entered but not started, because Guide_SOLDIER_CARD has
        // conditions of its own.
        EnterStage(GuideStage::SOLDIER_CARD);
        GameData* game = GameData::Instance();
        game->ShouldShowStageUI = game->ShouldShowGameResult = game->EnemyDropCoins = true;
        MainWindow::Instance()->UpdateUIStates();
        BattleController::Instance()->OnDrawCallBack();
    });
}

void GuideController::Guide_SOLDIER_CARD() {
    // With a start level of 3, stage 2 waits here, stage 3 teaches and stage 4 skips to the merge.
    if (!IsFieldReady() || GameStage() < settings.buySoldierStartLevel) return;
    // Later on a card is drawn in a window, and on a full board not at all: neither would end this step.
    if (GameStage() > settings.buySoldierStartLevel || !PlayerDrapScene::Instance()->HasFreeCell())
        return SkipToStage(GuideStage::SOLDIER_UPGRADE);
    if (!BeginLesson(Lesson::Main)) return;
    NextStepAfter(kCardDelay, [this] {
        // Sent before the button is pointed at, so that the draw is free by the time the player
        // can press it. OnSoldierBought ends the offer.
        GuideEvent::SendAction(GuideAction::kBuySoldierFree);
        SendEvent(GuideEvent::E_MASK_UI, GuideEvent::kNameKey, HomeButton::kDraw);
        PointAt(MainWindow::Instance()->DrawButton(), "D_Guide_Two");
    });
}

void GuideController::OnSoldierBought() {
    // Soldiers bought at any other stage must not move the guide.
    if (currStage_ != GuideStage::SOLDIER_CARD) return;
    GuideEvent::SendAction(GuideAction::kBuySoldierNoFree);
    EndLesson(Lesson::Main);
    // The next stage asks for a merge, which needs dragging.
    PlayerDrapScene::Instance()->EnableDrags(true);
    SkipToStage(GuideStage::SOLDIER_UPGRADE);
}

void GuideController::Guide_SOLDIER_UPGRADE() {
    if (GameStage() < settings.soldierUpgradeStartLevel) return;
    // A step that has missed its stage must not hold back the double coins for ever.
    if (GameStage() > settings.soldierUpgradeStartLevel || PlayerData::Instance()->SoldierUpgradeCount() > 0)
        return SkipToStage(GuideStage::DOUBLE_MONEY_EARNINGS);
    // BeginLesson comes last because it claims the lesson: a check that failed after it would
    // leave the lesson claimed with no step to end it.
    if (!IsFieldReady() || currGuideState_ == GuideState::Started || !BeginLesson(Lesson::Main)) return;

    currGuideState_ = GuideState::Started;
    // Held during the wait, so that the player cannot move the soldiers before they are pointed
    // out.
    PlayerDrapScene::Instance()->EnableDrags(false);
    NextStepAfter(kMergeDelay, [this] {
        GuideEvent::SendAction(GuideAction::kSelectSoldiers);
        PlayerDrapScene* board = PlayerDrapScene::Instance();
        board->EnableDrags(true);
        // The board found nothing to merge. Going back to pending and releasing the lesson lets a
        // later call try again, where a started state would be turned away above.
        if (!board->UpgradeGuideStarted()) {
            currGuideState_ = GuideState::Pending;
            return EndLesson(Lesson::Main);
        }
        ShowDialogAtArrow("D_Guide_Three", 0);
        MaskUIElement(nullptr);
    });
}

void GuideController::OnSoldiersMerged() {
    if (currStage_ != GuideStage::SOLDIER_UPGRADE) return;
    // Marked now, while the rest waits for the board. EnterStage then sets the state to pending
    // for the next stage.
    currGuideState_ = GuideState::Completed;
    After(kMergeEndDelay, [this] { EndSoldierUpgradeGuide(); });
}

void GuideController::EndSoldierUpgradeGuide() {
    EndLesson(Lesson::Main);
    GuideEvent::SendAction(GuideAction::kEndUpgradeGuide);
    PlayerDrapScene::Instance()->EnableDrags(true);
    EnterStage(GuideStage::DOUBLE_MONEY_EARNINGS);
}

// Needs the first battle field and a free screen besides its level. A call that comes too early
// changes nothing and may be repeated.
void GuideController::Guide_DOUBLE_MONEY_EARNINGS() {
    if (currGuideState_ == GuideState::Started) return Log::Info("Guide_DOUBLE_MONEY_EARNINGS abort started");
    // Any later stage will do: the button stays hidden until this step has run.
    if (GameStage() < settings.earningsX2StartLevel)
        return Log::Info("Guide_DOUBLE_MONEY_EARNINGS pending level not ready");
    if (!IsFieldReady()) return Log::Info("Guide_DOUBLE_MONEY_EARNINGS battle field not inited");
    if (!BeginLesson(Lesson::Main)) return;

    currGuideState_ = GuideState::Started;
    // Two waits, 1 + 0.1 = 1.1 in all: the buttons are told to update first, and the offer
    // follows.
    NextStepAfter(kEarningsDelay, [this] {
        GuideEvent::SendAction(GuideAction::kUpdateButtons);
        NextStepAfter(kEarningsOfferDelay, [this] { OfferDoubleEarnings(); });
    });
}

void GuideController::OfferDoubleEarnings() {
    // Must be set before UpdateUIStates, which brings the button up.
    GameData::Instance()->ShouldShowEarningsX2 = true;
    MainWindow* home = MainWindow::Instance();
    home->UpdateUIStates();
    // While the bonus runs its button cannot be pressed.
    if (PlayerData::Instance()->GetDoubleCoinRunning()) return OnEarningsDoubled();
    SendEvent(GuideEvent::E_MASK_UI, GuideEvent::kNameKey, HomeButton::kDoubleCoins);
    PointAt(home->DoubleEarningButton(), "D_Guide_eight");
}

void GuideController::OnEarningsDoubled() {
    // EnterStage sets the state to pending, so the completed state has to be written after it.
    EnterStage(GuideStage::COMPLETED);
    currGuideState_ = GuideState::Completed;
    EndLesson(Lesson::Main);
}

}  // namespace zubg_brannock::guide
