/*
 * Runs the home screen's two boosts, doubled coins on a countdown and doubled attack speed for a
 * battle, and hands out what a watched video earns. A click on a boost uses up a free turn if the
 * guide has given one and otherwise opens an offer window. A finished video comes back through
 * DoublePowerCallBack and GrantVideoReward, which also serve the board cell and the gift box. Both
 * ways meet in the same helpers: StartDoubleCoins, or SetDoubleSpeedBtnState followed by
 * DoubleSpeedEffect.
 */
#include "game/screens/home/MainWindow.h"
#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/battle/BattleController.h"
#include "game/battle/StartBattleArrow.h"
#include "game/battle/units/Entity.h"
#include "game/board/PlayerDrapScene.h"
#include "game/board/SoldierDrag.h"
#include "game/foundation/EventUtil.h"
#include "game/foundation/GuideEvent.h"
#include "game/foundation/Messages.h"
#include "game/foundation/player/AchievementMsg.h"
#include "game/foundation/player/PlayerData.h"
#include "game/foundation/util/ZubUtils.h"
#include "game/screens/AudioController.h"
#include "game/screens/WindowsManager.h"
#include "game/screens/home/DoubleClickWindow.h"
#include "game/screens/home/HomeAnalytics.h"
#include "game/services/ads/AdEvent.h"
#include "game/services/ads/AdTag.h"
#include "game/services/analytics/AnalysisType.h"
#include "game/services/analytics/UmengAnalysis.h"
#include "game/services/analytics/UmengDef.h"
#include "game/services/analytics/ZubAnalysis.h"

using namespace zubdemo::vorn;
using zubg_brannock::ZubAnalysis;

namespace {

constexpr float kNoVideoTipTime = 1;
/// What usage analytics books for a watched video.
constexpr double kVideoValue = 0.3;
const Vec3 kLightEffectPosition{0, 0.1f, 0};

// An empty type sends the achievement alone. A type that UmengAdKey does not know still sends
// ADS_FINISHED; only the two events that need the key are left out.
void ReportWatchedVideo(const std::string& analysisType) {
    AchievementMsg::Send(AchievementKeys::COND_WATCH, AchievementKeys::COND_TARGET_AD);
    if (analysisType.empty()) return;
    UmengAnalysis::Event(UmengDef::ADS_FINISHED, analysisType);
    const std::string* key = UmengDef::UmengAdKey.Find(analysisType);
    if (!key) return Log::Error("Failed to get ad key: {0}", analysisType);
    UmengAnalysis::Event(*key);
    UmengAnalysis::Buy(*key, 1, kVideoValue);
}

}  // namespace

/// Ends what UIUtil::ShowAd began, whichever screen asked for the video.
void MainWindow::DoublePowerCallBack(const AdEvent& event) {
    using enum AdEventType;
    const AdEventType type = event.eventType;
    // Only the four events that end a video pass; any other leaves the cover and the countdown as
    // they are.
    if (type != Closed && type != FakeClose && type != CompleteAndClosed && type != PlayError) return;
    if (AudioController* audio = AudioController::Instance(); audio->isMute) audio->SetMute(true);
    // DoubleCoinTimeRun does nothing while this is false, so it is set for each way a video can
    // end, and before a reward starts a new countdown.
    CanDoubleCoinCold = true;

    if (type == CompleteAndClosed) {
        ReportWatchedVideo(event.anlysis);
        ShowLoading(false);
        return GrantVideoReward(event);
    }
    BattleController::Instance()->ResetMainCameraPhysicsRaycaster(true);
    type == FakeClose ? HideLoadingWithTip(Translate("AdvertisingFailureTips"), kNoVideoTipTime) : ShowLoading(false);
}

void MainWindow::GrantVideoReward(const AdEvent& event) {
    const auto track = [&](const char* item) { ZubAnalysis::Main_TrackAD(event.sessionId, item, item, 1); };
    // Both offers share one tag, so adId tells them apart: kCoins starts the countdown, and any
    // other id under kDoubleOffer gives attack speed.
    if (event.tag == AdTag::kDoubleOffer && event.adId == DoubleClickWindow::kCoins) {
        StartDoubleCoins();
        track(AnalysisType::AD_DOUBLE_COIN);
    } else if (event.tag == AdTag::kDoubleOffer) {
        SetDoubleSpeedBtnState();
        DoubleSpeedEffect();
        track(AnalysisType::AD_DOUBLE_SPEED);
    } else if (event.tag == AdTag::kOpenCell) {
        PlayerDrapScene::Instance()->OpenNextCell();
        track(AnalysisType::AD_BUY_GRID);
    } else if (event.tag == AdTag::kGiftBox) {
        BattleController::Instance()->GetAir_DropAward();
    }
}

void MainWindow::GuideFreeAttackSpeed() {
    atkSpdX2Free = true;
    RefreshBoostPrices();
}

void MainWindow::RefreshBoostPrices() {
    for (const auto& [button, isFree] : {std::pair{btn_doubleCoin, earningX2Free}, {btn_doublePower, atkSpdX2Free}}) {
        button->Owner()->Require("Video")->SetActive(!isFree);
        button->Owner()->Require("Free")->SetActive(isFree);
    }
}

void MainWindow::DoubleGoldClick() {
    // The exchange reads and clears the free turn in one step: the first click after the guide
    // grants it starts the coins, the next one opens the offer.
    if (!std::exchange(earningX2Free, false)) return WindowsManager::_instance()->OpenCoinDoubleWindow();
    Log::Info("DoubleGoldClick");
    RefreshBoostPrices();
    StartDoubleCoins();
    GuideEvent::SendAction(GuideAction::kEarningsX2);
}

void MainWindow::StartDoubleCoins() {
    PlayerData::Instance()->SetDoubleCoinTimeCold(DoubleClickWindow::kDoubleCoinSeconds);
    // A tick at once shows the time without waiting for the routine, and takes a second off: a
    // count of 60 would first show 59.
    DoubleCoinTimeRun();
}

Routine MainWindow::CountDownDoubleCoins() {
    for (;;) {
        DoubleCoinTimeRun();
        co_await Seconds{1};
    }
}

void MainWindow::DoubleCoinTimeRun() {
    PlayerData* player = PlayerData::Instance();
    if (!CanDoubleCoinCold || !player->GetDoubleCoinRunning()) return;
    // A count of 2 becomes 1, with the time showing and the button dead; 1 becomes 0, which hides
    // the time, revives the button and reports the offer. Nothing here stops at 0, so
    // GetDoubleCoinRunning must be false by then.
    const int left = player->DoubleCoinTimeCold() - 1;
    player->SetDoubleCoinTimeCold(left);
    text_doubleCoinTime->SetText(ZubUtils::FormatTime_MM_SS(left));
    image_doubleCoin->SetActive(left > 0);
    btn_doubleCoin->SetInteractable(left == 0);
    if (left == 0) ZubAnalysis::QM_feature_expose(HomeAnalytics::kScreen, HomeAnalytics::kDoubleCoinButton);
}

void MainWindow::OnDoublePowerClick() {
    if (!std::exchange(atkSpdX2Free, false)) return WindowsManager::_instance()->OpenSpeedDoubleWindow();
    RefreshBoostPrices();
    SetDoubleSpeedBtnState();
    GuideEvent::SendAction(GuideAction::kEndAtkX2Guide);
    DoubleSpeedEffect();
}

// Stores the boost as well as swapping the buttons. The lights on the pieces are separate: a
// caller that wants them also calls DoubleSpeedEffect.
void MainWindow::SetDoubleSpeedBtnState() {
    btn_doublePower->Owner()->SetActive(false);
    btn_fight->Owner()->SetActive(false);
    btn_fightPlus->Owner()->SetActive(true);
    PlayerData::Instance()->SetDoubleAtSpeed(true);
    EventUtil::Send(Msg::kGameEvt, GameEvt::kAttackSpeedX2);
}

void MainWindow::SetCommonSpeedBtnState(bool isSpecial) {
    // A special battle is fought with the plain button; the stored boost is not cleared, so a
    // later normal stage can still use it.
    if (isSpecial) {
        btn_fight->Owner()->SetActive(true);
        btn_fightPlus->Owner()->SetActive(false);
        btn_doublePower->Owner()->SetActive(false);
        BattleController::Instance()->battleArrow->ForceHighLevel(StartBattleArrow::kWideSway);
    } else if (PlayerData::Instance()->IsDoubleAtSpeed()) {
        SetDoubleSpeedBtnState();
    }
}

void MainWindow::DoubleSpeedEffect() {
    for (SoldierDrag* piece : BattleController::Instance()->playerFormationGrid->GetComponentsInChildren<SoldierDrag>())
        DoubleSpeedEffect(piece);
}

void MainWindow::DoubleSpeedEffect(SoldierDrag* piece) {
    for (Entity* unit : piece->Owner()->GetComponentsInChildren<Entity>()) unit->ShowPowerupEff2();
    SceneObject* light = BattleController::Instance()->SoldierLightEffect.Instantiate(piece->Owner());
    light->SetLocalPosition(kLightEffectPosition);
    // OnBattleBtnClick destroys what is listed here when the fight starts; a light left out would
    // not be removed by it.
    DoubleSpeedEffctList.emplace_back(light);
}
