/*
 * Runs the result window from opening to close. Begin resets the window, takes the battle's tally
 * and starts the title; after a victory the wheel then rolls, its multiple is banked, and a
 * sequence counts the coins up and brings in the buttons. A finished video arrives in Handler,
 * which multiplies the coins or grants a defeat offer. The tally in GameData is the real amount,
 * while coinNum is the window's copy for the animation. The coin counter belongs to
 * WindowsManager, so Reset must fetch it before anything moves it.
 */
#include "game/screens/result/ResultWindow.h"

#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/economy/Turntable.h"
#include "game/foundation/GameData.h"
#include "game/foundation/player/PlayerData.h"
#include "game/screens/WindowsManager.h"
#include "game/screens/common/Entrances.h"
#include "game/screens/common/Toolkit.h"
#include "game/screens/common/VideoOffer.h"
#include "game/screens/home/MainWindow.h"
#include "game/screens/result/AdButtonController.h"
#include "game/screens/result/ResultAds.h"
#include "game/screens/result/ResultLoseADItem.h"
#include "game/services/ads/AdController.h"
#include "game/services/ads/AdTag.h"
#include "game/services/ads/SDK_Pramater.h"
#include "game/services/analytics/ZubAnalysis.h"

using zubdemo::vorn::AdController;
using zubg_brannock::ZubAnalysis;

namespace {

/// Without a feed ad at its foot, the window stands lower.
const Vec2 kPlaceWithoutFeed{0, -150};
constexpr float kCounterMakesRoomTime = 0.3f;
constexpr float kTitleDelay = 0.6f;
constexpr float kCounterMiddleY = 136;
constexpr float kCounterMoveDelay = 0.5f;
constexpr float kPulseScale = 1.2f;
constexpr float kSecondButtonDelay = 0.1f;
constexpr float kUpgradeDelay = 0.2f;
constexpr float kSpentButtonStays = 1;
constexpr float kSpentButtonFadeTime = 1;

// Read afresh on each call, so it follows SetAllGold, while coinNum stays as it was until the
// count-up ends.
int Tally() {
    return GameData::Instance()->CurrFightGotGold;
}

// Multiplies in floating point and keeps the result within int: 1.5 times 100 gives 150, and an
// overflowing product stops at the limit.
int Times(float ratio, int coins) {
    return SaturatingCast<int>(ratio * static_cast<float>(coins));
}

}  // namespace

REGISTER_COMPONENT(ResultWindow);

void ResultWindow::Describe(Fields& fields) {
    REQUIRE_NAMED(fields, turntableWindow, btn_TreeTime, btn_GoAhead, effct, victoryLogo, loseLogo, resultAdBuy,
                  m_loseBuyTip);
    fields.Required("Loot", loot_);
    adButton_ = Owner()->RequireComponent<AdButtonController>();
}

void ResultWindow::OnCreated() {
    btn_TreeTime->onClick.Connect(this, &ResultWindow::btn_TreeTimeonClick);
    btn_GoAhead->onClick.Connect(this, &ResultWindow::btn_GoAheadClick);
}

void ResultWindow::OnEnabled() {
    AdController::SubscribeAdEvent(this, &ResultWindow::Handler);
}

void ResultWindow::OnDisabled() {
    AdController::UnsubscribeAdEvent(this);
    // Both would otherwise go on changing the button and the counter after the window has gone.
    StopAdButtonUpgradeTimer();
    countUp_.Kill();
}

const Button* ResultWindow::Begin(bool victory, Callback callback) {
    // Asked once and remembered, because asking counts the result. The window's place, the
    // counter's move and the returned anchor must all follow the same answer.
    const bool withFeed = ResultAds::ShouldShowFeedAd(false);
    UiRect::Of(Owner())->SetAnchoredPosition(withFeed ? Vec2{} : kPlaceWithoutFeed);
    isVictory = victory;
    curAction = std::move(callback);
    Reset();
    After(kTitleDelay, [this, victory] { StartAnimation(victory); });

    // Has to come after Reset, which sets coinTransform. An earlier move still running would fight
    // with the new one over the counter's position.
    Tweens::KillAll(coinTransform);
    if (withFeed && (victory || coinTransform->IsActive()))
        Tweens::MoveY(coinTransform, Owner()->Parent()->Require("CoinPoint")->Position().y, kCounterMakesRoomTime)
            .InRealTime();
    // Null tells ShowFeedAndFullScreen to leave the feed out.
    return withFeed ? btn_GoAhead.Get() : nullptr;
}

void ResultWindow::Reset() {
    rollNum = 0;
    // Hidden one by one, since InitAdBuy turns on only the items it fills.
    for (SceneObject* offer : resultAdBuy->Children()) offer->SetActive(false);
    for (SceneObject* part : {resultAdBuy, m_loseBuyTip, victoryLogo, loseLogo, effct, loot_}) part->SetActive(false);
    for (SceneObject* part : {turntableWindow->Owner(), btn_GoAhead->Owner(), btn_TreeTime->Owner()})
        part->SetActive(false);
    // Undoes what Close did. It comes after the parts are hidden, so nothing of the previous
    // result shows for a moment.
    Owner()->Parent()->SetActive(true);

    coinTransform = WindowsManager::_instance()->trans_textParent;
    text_Coin = WindowsManager::_instance()->text_BattleCoin;
    coinNum = Tally();
    text_Coin->SetText(std::to_string(coinNum));

    // From here on, the traces of a used video are removed: AnimateAdButtonUpgrade leaves the
    // button disabled and faded out.
    btn_TreeTime->SetEnabled(true);
    StopAdButtonUpgradeTimer();
    adButton_->ResetButtonLevelupEffect();
    auto* look = btn_TreeTime->Owner()->RequireComponent<CanvasGroup>();
    // A fade still running would pull the alpha down again after it is set to 1.
    Tweens::KillAll(look);
    look->SetAlpha(1);
}

void ResultWindow::OpenResultWindowVictory(Callback callback) {
    const Button* feedAnchor = Begin(true, std::move(callback));
    effct->SetActive(true);
    // Exposed with the tally as it stands before the wheel multiplies it.
    MultiplierOffer(Tally()).Expose();
    ResultAds::ShowFeedAndFullScreen(false, feedAnchor);
}

void ResultWindow::StartAnimation(bool isWin) {
    Entrances::DropTitle(isWin ? victoryLogo : loseLogo);
    // A defeat has only its title here; OpenResultWindowLose schedules the rest.
    if (!isWin) return;
    turntableWindow->StartRoll([self = Ref(this)](int result) { self->TuntableCallBack(result); });
    SceneObject* wheel = turntableWindow->Owner();
    Entrances::Fall(wheel, 100, 2.6f);
    Entrances::PopIn(wheel, 0.2f, 1.4f, Ease::OutExpo);
    Entrances::Untilt(wheel, {24, -19, -1}, 4);
}

// Takes the wheel's multiple. The coins are banked at once, and everything after that is
// animation: the wheel shrinks away, the counter moves to the middle and the number climbs.
void ResultWindow::TuntableCallBack(int result) {
    Log::Info("当前倍数result{0}", result);
    // Won now, although it is shown only after the count-up: a quit must not lose it.
    GameData::Instance()->SetAllGold(SaturatingMul(coinNum, result), false, false);

    SceneObject* wheel = turntableWindow->Owner();
    Tweens::Scale(wheel, 0.1f, 0.6f).Eased(Ease::InBack).InRealTime().OnComplete(wheel, [wheel] {
        wheel->SetActive(false);
        // Restored once the wheel is hidden, so the next result does not start with a wheel at a
        // tenth of its size.
        wheel->SetLocalScale(1);
    });
    Tweens::KillAll(coinTransform);
    // The sequence must exist before CountUp, which only appends to it. The move also ends the
    // move that Begin may have started, killed just above.
    countUp_ = Tweens::Sequence(this).InRealTime().Append(MoveCounterToMiddle());
    ShowLootAfter(kCounterMoveDelay);
    CountUp(result);
}

void ResultWindow::ShowLootAfter(float delay) {
    After(delay, [this] { Entrances::PopIn(loot_, 0.6f, 0.3f, Ease::OutBack); });
}

Tween ResultWindow::MoveCounterToMiddle() {
    return Tweens::LocalMoveY(coinTransform, kCounterMiddleY, 0.5f)
        .Eased(Ease::OutExpo)
        .Delayed(kCounterMoveDelay)
        .InRealTime();
}

// Appends one pulse for each step up to the multiple. With 100 coins and a multiple of 3 the
// counter shows 200, then 300; with a multiple of 1 there is no pulse and the buttons follow
// directly.
void ResultWindow::CountUp(int multiple) {
    countUp_.AppendCall([this, multiple] { rollNum = multiple; });
    for (int times = 2; times <= multiple; ++times) AppendPulse(SaturatingMul(coinNum, times));
    countUp_.AppendCall([this, multiple] {
        // Changed only after the pulses. Their numbers were worked out from the old value when the
        // sequence was built, so they are not multiplied twice.
        coinNum = SaturatingMul(coinNum, multiple);
        Entrances::PopButton(btn_TreeTime->Owner());
    });
    // The way on appears a moment after the video button has finished its own entrance.
    countUp_.AppendWait(Entrances::kButtonPopTime + kSecondButtonDelay).AppendCall([this] {
        Entrances::PopButton(btn_GoAhead->Owner());
    });
    // Sets the tally to its own value, this time with both flags true; the first banking passed
    // false for both.
    countUp_.AppendWait(Entrances::kButtonPopTime).AppendCall([] {
        GameData::Instance()->SetAllGold(Tally(), true, true);
    });
}

// Swells the counter, changes the number at its largest and lets it shrink back, 0.35 seconds in
// all. Needs a sequence in countUp_.
void ResultWindow::AppendPulse(int number) {
    countUp_.Append(Tweens::Scale(coinTransform, kPulseScale, 0.15f).Eased(Ease::OutSine))
        .AppendCall([this, number] { text_Coin->SetText(std::to_string(number)); })
        .Append(Tweens::Scale(coinTransform, 1.f, 0.2f).Eased(Ease::OutBack));
}

// The page named in the record depends on isVictory, so Begin must have set it.
VideoOffer ResultWindow::MultiplierOffer(int coins) const {
    return {isVictory ? "结算胜利页" : ResultLoseADItem::kDefeatPage, "多倍金币按钮", "MultipleCoin", "MultipleCoin",
            SaturatingCast<std::uint64_t>(coins)};
}

void ResultWindow::btn_TreeTimeonClick() {
    MultiplierOffer(Times(GameData::Instance()->GetAdButtonBonusRatio(), Tally()))
        .Play(AdTag::kVictoryMultiplier, 0, AnalysisType::AD_RESULT_TRIPLE, AdPlacement::kVictoryMultiplier);
}

void ResultWindow::Handler(const AdEvent& event) {
    // Only a video watched to its end and closed earns anything; all other ad events are dropped.
    if (event.eventType != AdEventType::CompleteAndClosed) return;
    if (event.tag == AdTag::kVictoryMultiplier) MultiplyCoins(event);
    if (event.tag == AdTag::kDefeatCoins || event.tag == AdTag::kDefeatSoldier) GrantDefeatOffer(event.adId);
}

// The order matters: the old tally is read before it is replaced, and the experience is gained
// only in the animation step afterwards, so a video that raises the level still pays at the ratio
// the button showed.
void ResultWindow::MultiplyCoins(const AdEvent& event) {
    const int before = Tally();
    GameData::Instance()->SetAllGold(Times(GameData::Instance()->GetAdButtonBonusRatio(), before), true, false);
    ZubAnalysis::Main_TrackAD(event.sessionId, AnalysisType::AD_RESULT_TRIPLE, AnalysisType::AD_RESULT_TRIPLE, 1);
    AnimateAdButtonUpgrade(before);
}

void ResultWindow::AnimateAdButtonUpgrade(int tallyBefore) {
    const float ratio = GameData::Instance()->GetAdButtonBonusRatio();
    countUp_.Kill();
    countUp_ = Tweens::Sequence(this).InRealTime();
    // Whole multiples below the ratio come first, then the exact tally. From 100 coins, a ratio of
    // 2.5 shows 200 and 250, and a ratio of 3 shows 200 and 300; the strict comparison keeps the
    // last number from appearing twice.
    for (int times = 2; static_cast<float>(times) < ratio; ++times) AppendPulse(SaturatingMul(tallyBefore, times));
    AppendPulse(Tally());

    // Read before the experience is gained, so the delayed step can tell whether the level rose.
    const int levelBefore = PlayerData::Instance()->AdButtonLevel();
    // Set before GainAdButtonExp, whose messages would otherwise redraw the button at once instead
    // of after the delay.
    adButton_->SetIgnoreUpgradeEvent(true);
    WindowsManager::_instance()->SetIgnoreCoinChanges(true);
    // The last step of the sequence, so the counter follows coin changes again once the pulses are
    // through.
    countUp_.AppendCall([] { WindowsManager::_instance()->SetIgnoreCoinChanges(false); });
    GameData::Instance()->GainAdButtonExp();
    // One multiplication for each result; Reset enables the button again.
    btn_TreeTime->SetEnabled(false);

    StopAdButtonUpgradeTimer();
    _adButtonUpgradeTimer = After(kUpgradeDelay, [this, levelBefore] {
        adButton_->InitAdButton();
        if (PlayerData::Instance()->AdButtonLevel() > levelBefore) adButton_->PlayButtonLevelupEffect();
        // The same member holds first the delay and then the fade, so StopAdButtonUpgradeTimer
        // stops whichever is under way.
        _adButtonUpgradeTimer =
            Tweens::Fade(btn_TreeTime->Owner()->RequireComponent<CanvasGroup>(), 0, kSpentButtonFadeTime)
                .Eased(Ease::InOutExpo)
                .Delayed(kSpentButtonStays)
                .InRealTime();
    });
}

// Also the end of a granted defeat offer. The callback is optional and runs before Close, so the
// figures Close reports are read after it.
void ResultWindow::btn_GoAheadClick() {
    if (curAction) curAction(1);
    Close();
}

void ResultWindow::Close() {
    ZubAnalysis::CurrStageTimes = GameData::Instance()->CurrLevelChallenges;
    // After winning stage 5 this is already 6, hence the 1 taken off below; after a defeat it is
    // still the stage that was played.
    const int stage = PlayerData::Instance()->CurrUnlockGK();
    const int seconds = MainWindow::Instance()->time;
    // A victory has already advanced the stage.
    isVictory ? ZubAnalysis::QM_IOS_Stage(stage - 1, 1, Tally(), seconds, rollNum)
              : ZubAnalysis::QM_IOS_Stage(stage, -1, Tally(), seconds, 0);

    Owner()->Parent()->SetActive(false);
    BaseWindow::Close();
    // Called whether or not this result showed a feed.
    AdController::Instance()->CloseFeedAd();
}
