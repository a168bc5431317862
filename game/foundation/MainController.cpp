/*
 * Brings the game up in three stages and then keeps its clocks running. OnCreated sets the engine
 * up and initialises the managers through IniGame; OnFirstFrame starts the ticks, fills the pool
 * and schedules InitStartGame, which starts the battle and fills the home screen. Two endless
 * routines then send the one-second message and the analytics heartbeat. Pause and quit go to the
 * clock first and then to the offline controller.
 */
#include "game/foundation/MainController.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UnbiasedClock.h"
#include "engine/tween/Tweens.h"
#include "game/battle/BattleController.h"
#include "game/battle/CacheManager.h"
#include "game/devtools/DebugController.h"
#include "game/economy/altar/JadeStoreCtr.h"
#include "game/economy/offline/OffLineController.h"
#include "game/foundation/EventUtil.h"
#include "game/foundation/GameData.h"
#include "game/foundation/player/PlayerData.h"
#include "game/foundation/player/RewardsInFlight.h"
#include "game/foundation/tables/ReadTablesManager.h"
#include "game/guide/GuideController.h"
#include "game/screens/AudioController.h"
#include "game/screens/home/MainWindow.h"
#include "game/services/QuimoraSDK.h"
#include "game/services/ads/AdController.h"
#include "game/services/analytics/ZubAnalysis.h"
#include "game/services/billing/IAPController.h"

using zubg_brannock::ZubAnalysis;

REGISTER_COMPONENT(MainController);

namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kTweenCapacity = 200;
constexpr int kPooledCopies = 3;
constexpr float kAdsDelay = 0.2f;
constexpr float kFirstStageDelay = 0.1f;
// Seconds, so Tick_5min leaves six minutes between two heartbeats.
constexpr float kHeartbeatInterval = 360;
constexpr int kDefaultLanguage = 1;
constexpr char kDeveloperPanelName[] = "[EditerUI]";

// True from 23:59:59 on: 23:59:59.4 plus a second falls on the next date, while 23:59:58.9 plus a
// second is still today.
bool IsLastSecondOfDay(DateTime now) {
    return now.AddSeconds(1).Date() != now.Date();
}

template <class T>
void SetIfMissing(std::string_view key, T value) {
    // Tests for the key and not for its value, so a sound setting the player saved as false is
    // kept.
    if (!Sav::Has(key)) Sav::Set(key, value);
}

}  // namespace

void MainController::OnCreated() {
    Log::Info("Current time: {0}", UnbiasedClock::LocalNow().ToString());
    Application::SetTargetFrameRate(kFramesPerSecond);
    DebugController::Instance()->Initialize();
    After(kAdsDelay, [] { zubdemo::vorn::AdController::Instance()->Initialize(); });
    QuimoraSDK::Instance()->Init();
    Tweens::SetCapacity(kTweenCapacity, kTweenCapacity);
    // Runs within OnCreated, so the managers have been initialised by the time OnFirstFrame and
    // its routines use them.
    IniGame();
}

/// Each step relies on those before it.
void MainController::IniGame() {
    GameData::Instance()->Initialize();
    ReadTablesManager::Instance()->MyAwake();
    PlayerData::Instance()->MyAwake();
    JadeStoreCtr::Instance()->MyAwake();
    AudioController::Instance()->Initialize();
    GuideController::Instance()->Initialize();
    zubg_brannock::billing::IAPController::Instance()->Initialize();
    zubdemo::vorn::BattleController::Instance()->MyAwake();
    OffLineController::Instance()->MyAwake();
}

void MainController::OnFirstFrame() {
    // Only scheduled here: the ticks are started and the pool is set up before the delay ends and
    // InitStartGame calls StartMe.
    AfterGameTime(kFirstStageDelay, [this] { InitStartGame(); });
    TimeGoing();
    CacheManager::Instance()->Init(kPooledCopies);
}

void MainController::InitStartGame() {
    zubdemo::vorn::BattleController::Instance()->StartMe();
    MainWindow::Instance()->OnCoinChange();
    MainWindow::Instance()->SetStageShow();
    InitSetting();
    PlayerData::Instance()->InitAttributeList();
    PlayerData::Instance()->InitAttributeModels();
    ZubAnalysis::OnGameStart();
    // Reported at each start, and again by Tick_1s in the last second of a day, for a game that is
    // left running past midnight.
    ZubAnalysis::QM_user_active(false);
    // What a killed run left unpaid. By now the achievements are listening.
    RewardsInFlight::SettleAll();
}

void MainController::InitSetting() {
    SetIfMissing(SaveDataEnum::kSound, true);
    SetIfMissing(SaveDataEnum::kShake, true);
    SetIfMissing(SaveDataEnum::kLanguage, kDefaultLanguage);
}

void MainController::TimeGoing() {
    StartRoutine(Tick_1s());
    // The first heartbeat does not wait for the interval, because the wait stands at the end of
    // the loop.
    StartRoutine(Tick_5min());
}

Routine MainController::Tick_1s() {
    for (;;) {
        if (IsLastSecondOfDay(Dates::LocalNow())) ZubAnalysis::QM_user_active(false);
        // The message goes out before the wait, so listeners get one as soon as the routine starts
        // and then about one a second.
        EventUtil::Send(Msg::kMainTime);
        co_await Seconds{1};
    }
}

Routine MainController::Tick_5min() {
    for (;;) {
        ZubAnalysis::QM_heartbeat_front();
        co_await Seconds{kHeartbeatInterval};
    }
}

void MainController::OnPause(bool pauseStatus) {
    // The clock is told first, here and in OnQuit, so the offline controller does its work with
    // the clock already up to date.
    UnbiasedClock::OnPause(pauseStatus);
    OffLineController::Instance()->HandleApplicationPause(pauseStatus);
}

void MainController::OnQuit() {
    UnbiasedClock::OnQuit();
    OffLineController::Instance()->HandleApplicationQuit();
}

void MainController::ToggleCheating() {
    // The panel's presence in the scene is the only record of the state. It is found by name, so
    // the name given to the new copy below must stay the same constant.
    if (SceneObject* panel = Scene::Find(kDeveloperPanelName)) {
        PlayerData::Instance()->EnableDebug(false);
        // Removed at once, so that another toggle right after this one does not find the old
        // panel.
        panel->DestroyNow();
    } else if (const Template panelTemplate = Template::Load("Debug/EditerUI")) {
        // Debug mode is switched on only after the template has loaded; if it is missing, nothing
        // changes.
        PlayerData::Instance()->EnableDebug(true);
        panelTemplate.Instantiate()->SetName(kDeveloperPanelName);
    }
}
