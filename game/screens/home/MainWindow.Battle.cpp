/*
 * Carries a fight through the home window: the press that starts it, the swap of controls, the
 * outcome, and the return of the controls. OnBattleBtnClick sets up the battle and sends
 * kStartBattle; the home panel, the power label and the clock follow when that message reaches
 * OnBattleEvent. On a win or a loss the clock stops and isVictory is set before a result window
 * opens, since OpenResult passes the flag on. OnFrame advances the clock that Timer starts and
 * stops.
 */
#include "game/screens/home/MainWindow.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/WorldLabel.h"
#include "game/battle/BattleController.h"
#include "game/battle/StartBattleArrow.h"
#include "game/board/PlayerDrapScene.h"
#include "game/foundation/EventUtil.h"
#include "game/foundation/GameData.h"
#include "game/foundation/GuideEvent.h"
#include "game/foundation/player/AchievementMsg.h"
#include "game/foundation/player/PlayerData.h"
#include "game/screens/WindowsManager.h"
#include "game/services/analytics/UmengAnalysis.h"

using namespace zubdemo::vorn;

/// `mode` multiplies the army's attack speed and hit points.
void MainWindow::OnBattleBtnClick(Button* button, float mode) {
    BattleController* battle = BattleController::Instance();
    battle->isCombat = true;
    battle->ResetMainCameraPhysicsRaycaster(false);
    // The exchange empties the member before the loop runs, so the next battle does not find these
    // lights in the list again.
    for (SceneObject* effect : std::exchange(DoubleSpeedEffctList, {}))
        if (effect) effect->Destroy();
    battle->HideAir_DropObj(false);

    button->Owner()->SetActive(false);
    battle->SetFightStartState(true, mode, mode);
    EventUtil::Send(Msg::kGameEvt, GameEvt::kStartBattle);
}

void MainWindow::OnSpacialMapBtn() {
    GuideEvent::SendAction(GuideAction::kOpenSpecialMap);
    WindowsManager::_instance()->OpenBattleWindow();
}

void MainWindow::OnBattleEvent(const Message& message) {
    if (message.Is(GameEvt::kVictory)) return OnVictory();
    if (message.Is(GameEvt::kLose)) return OnDefeat();
    if (message.Is(GameEvt::kPrepare)) return OnFieldPrepared();
    if (message.Is(GameEvt::kFieldCleared)) return ShowBattleButton();
    if (message.Is(GameEvt::kStartBattle)) {
        UmengAnalysis::StartLevel(PlayerData::Instance()->CurrUnlockGK());
        text_3dpower->Owner()->SetActive(false);
        HideHomePanel(true);
        Timer(true);
        // ShowPower returns early while this is set, so the power label hidden above is not
        // refreshed until ShowControls clears it.
        battleStart = true;
    }
}

void MainWindow::OnFieldPrepared() {
    CheckSoldierUnlock();
    ShowControls();
    EventUtil::Send(Msg::kGkChange);
    ShowUnlockTip();
    if (!BattleController::Instance()->isSpecial) GameData::Instance()->SoldierSpawnParent->SetActive(false);
}

void MainWindow::Prepare() {
    BattleController* battle = BattleController::Instance();
    ShowControls();
    battle->battleArrow->StartSway(StartBattleArrow::kWideSway);
    battle->InitPlayerFormationGrids();
    // OnBtnsClick turns presses away while a result is marked as started, so without this the
    // buttons would stay dead.
    battle->SetGameResultStarted(false);
    ShowBattleButton();
}

void MainWindow::ShowControls() {
    text_3dpower->Owner()->SetActive(true);
    HideHomePanel(false);
    PlayerDrapScene::Instance()->EnableDrags(true);
    battleStart = false;
}

void MainWindow::ShowBattleButton() {
    btn_fight->Owner()->SetActive(true);
    btn_fightPlus->Owner()->SetActive(false);
    RefreshDoubleSpeedOffer();
}

void MainWindow::CheckSoldierUnlock() {
    const PlayerData* player = PlayerData::Instance();
    const auto unlocks = ReadTablesManager::Instance()->GetUnlockByTheLevel(player->CurrUnlockGK());
    if (!unlocks.empty() && std::ranges::count(player->CurrUnlockSoldiers(), unlocks.front().type) == 0)
        WindowsManager::_instance()->OpenSoldierUnlockWindow(unlocks.front());
}

void MainWindow::OnVictory() {
    Timer(false);
    // Reported before AdvanceStage, which can change CurrUnlockGK, so the finished stage is the
    // one that was fought.
    UmengAnalysis::FinishLevel(PlayerData::Instance()->CurrUnlockGK());
    isVictory = true;
    // Only the tutorial's battle has no result screen, and winning it must not skip the stage of the next lesson.
    if (!GameData::Instance()->ShouldShowGameResult) return;
    AdvanceStage();
    OpenResult();
}

void MainWindow::AdvanceStage() {
    PlayerData* player = PlayerData::Instance();
    // With debugging on and goNextStage off, the level comes from the debug data, and neither
    // ChangeGK nor the reset of the boost runs.
    if (player->DebugEnabled() && !player->CurrDebugData()->goNextStage) return player->SetMapLevelByDebugData();
    if (BattleController::Instance()->isSpecial) return player->ChangeSpacialMapLevel();
    // Else a kill between the two writes would give the next stage a doubled attack speed too.
    const Sav::Batch stageAndBoostTogether;
    player->ChangeGK();
    player->SetDoubleAtSpeed(false);
}

void MainWindow::OnDefeat() {
    Timer(false);
    isVictory = false;
    PlayerData* player = PlayerData::Instance();
    if (GameData::Instance()->ShouldShowGameResult) {
        // A normal battle uses up the boost even when lost; a special one leaves it stored, as
        // AdvanceStage does after a win.
        if (!BattleController::Instance()->isSpecial) player->SetDoubleAtSpeed(false);
        OpenResult();
    }
    AchievementMsg::Send(AchievementKeys::COND_COLLECT, AchievementKeys::COND_TARGET_COMBATFAIL);
    UmengAnalysis::FailLevel(player->CurrUnlockGK());
}

void MainWindow::OpenResult() {
    WindowsManager* windows = WindowsManager::_instance();
    if (BattleController::Instance()->isSpecial) return windows->OpenSpecialResultWindow(isVictory);
    windows->OpenTurntableWindow([self = Ref(this)](int result) { self->TurntableCallBack(result); }, isVictory);
}

void MainWindow::TurntableCallBack(int result) {
    Log::Info("TurntableCallBack {0}", result);
    // FlyCoin ends by sending kReset itself, so it is sent here only when there is no gold to fly.
    // The 0 keeps the counter's present text and starting place.
    if (GameData::Instance()->CurrFightGotGold > 0)
        FlyCoin(0, {});
    else
        EventUtil::Send(Msg::kBattleCoinChange, BattleCoin::kReset);
    BattleController::Instance()->OnDrawCallBack();
}

void MainWindow::Timer(bool start) {
    isTimeing = start;
    timer = 0;
    if (!start) return;
    time = 0;
    EventUtil::Send(Msg::kBattleTime, time);
}

void MainWindow::OnFrame() {
    PlaceToast();
    if (!isTimeing) return;
    timer += Time::Delta();
    if (timer < 1) return;
    // Goes back to 0, not to the remainder, so a frame adds at most one second to the count:
    // frames of 0.4 give 0.4, 0.8, 1.2, then one tick.
    timer = 0;
    EventUtil::Send(Msg::kBattleTime, ++time);
}
