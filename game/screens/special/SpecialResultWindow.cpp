/*
 * Presents the outcome of a special challenge as a chain of animations and leads on from there.
 * Open resets the parts, then a victory runs through effect, title, boss, stamp and reward to the
 * OK button, and a defeat through title, panel and boss to the buttons for another try or for
 * quitting. Mostly one step starts the next on its completion, so a new step must keep the chain
 * going or the buttons never come. The coin counter belongs to the window manager and is only
 * borrowed.
 */
#include "game/screens/special/SpecialResultWindow.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/battle/BattleController.h"
#include "game/foundation/player/AchievementMsg.h"
#include "game/screens/UIUtil.h"
#include "game/screens/WindowsManager.h"
#include "game/screens/common/Entrances.h"
#include "game/screens/common/Toolkit.h"
#include "game/screens/home/MainWindow.h"
#include "game/screens/result/ResultAds.h"
#include "game/screens/special/SpecialRefs.h"
#include "game/services/ads/AdController.h"

using namespace zubdemo::vorn;

namespace {

constexpr float kCounterArrivalTime = 0.1f;
constexpr float kVictoryDelay = 1.2f;
constexpr float kVictoryPanelDelay = 1;
constexpr float kUnfoldTime = 0.6f;
constexpr float kBossFromScale = 0.5f;
constexpr float kBossTime = 0.3f;
constexpr float kBeatenBossAlpha = 0.8f;
constexpr float kStampFromScale = 3;
constexpr float kStampTime = 0.6f;
constexpr float kRewardDelay = 0.5f;
constexpr float kRewardMoveTime = 0.5f;
constexpr float kRewardY = 120;
constexpr float kCarouselDelay = 1;

// Relies on _Reset having set the panel's height to 0; from there it opens to full height, with a
// slight overshoot from the easing.
Tween Unfold(SceneObject* panel) {
    return Tweens::ScaleY(panel, 1, kUnfoldTime).Eased(Ease::OutBack).InRealTime();
}

// Fade and growth start together and both last 0.3 seconds. The growth is the tween handed back,
// so callers can chain on it and the icon is then fully visible too.
Tween RevealBoss(Image* icon, float alpha) {
    icon->SetAlpha(0);
    Tweens::Fade(icon, alpha, kBossTime).InRealTime();
    return Entrances::PopIn(icon->Owner(), kBossFromScale, kBossTime, Ease::OutBack);
}

}  // namespace

REGISTER_COMPONENT(SpecialResultWindow);

void SpecialResultWindow::OnAttached() {
    SceneObject* panel = Owner()->Require("UIBattleResultPanel");
    parts_ = panel->RequireComponent<zubgame::art::UIBattleResultPanel>();
    VictorCoinPoint = panel->Require("VictorCoinPoint");
    parts_->OKBtn->onClick.Connect(this, &SpecialResultWindow::Close);
    parts_->QuitBtn->onClick.Connect(this, &SpecialResultWindow::OnQuitClick);
    parts_->AgainBtn->onClick.Connect(this, &SpecialResultWindow::OnAgainClick);
}

void SpecialResultWindow::Open(bool isVictory) {
    BattleController* battle = BattleController::Instance();
    battle->ClearEnemyGrid();
    // Has to be set before ShowFeedAndFullScreen, which picks its button by it, and it still
    // decides in Close where the player goes next.
    victory = isVictory;
    _Reset();
    Owner()->SetActive(true);
    ShowFeedAndFullScreen();

    // Without level data the icons get an empty sprite instead of a read through null.
    const Sprite boss = battle->specialLevelData ? UIUtil::GetSpecialIcon(*battle->specialLevelData) : Sprite{};
    parts_->VictoryBossIcon->SetSprite(boss);
    parts_->LoseBossIcon->SetSprite(boss);
    victory ? AwaitVictory() : ShowDefeat();
}

// Brings the parts back to the state from which both sequences start, as the same window serves
// one result after another. The parts are hidden while the window is still inactive, so nothing of
// the last result shows.
void SpecialResultWindow::_Reset() {
    coinTransform = WindowsManager::_instance()->trans_textParent;
    for (SceneObject* part : {parts_->VictoryEffct, parts_->VictoryItem, parts_->LoseItem}) part->SetActive(false);
    for (const Component* part :
         std::initializer_list<const Component*>{parts_->VictoryBossIcon, parts_->PassedIcon, parts_->LoseBossIcon,
                                                 parts_->OKBtn, parts_->QuitBtn, parts_->AgainBtn})
        part->Owner()->SetActive(false);
    for (SceneObject* panel : {parts_->VictoryPanel, parts_->LosePanel}) panel->SetLocalScale({1, 0, 1});
}

void SpecialResultWindow::ShowFeedAndFullScreen() const {
    const Button* anchor = victory ? parts_->OKBtn : parts_->AgainBtn;
    // With no feed ad due the button is null, but the call is still made.
    ResultAds::ShowFeedAndFullScreen(true, ResultAds::ShouldShowFeedAd(true) ? anchor : nullptr);
}

void SpecialResultWindow::AwaitVictory() {
    // Tweens that others left on the shared counter would pull against this move.
    Tweens::KillAll(coinTransform);
    Tweens::MoveY(coinTransform, VictorCoinPoint->Position().y, kCounterArrivalTime).InRealTime();
    parts_->VictoryEffct->SetActive(true);
    After(kVictoryDelay, [this] { ShowVictory(); });
}

void SpecialResultWindow::ShowVictory() {
    AchievementMsg::Send(AchievementKeys::COND_FIGHTING, AchievementKeys::COND_TARGET_SPECIAL);
    // Runs beside the chain, not in it: the panel starts to unfold after 1 second and is open
    // after 1.6, whatever the title and the boss are doing.
    Unfold(parts_->VictoryPanel).Delayed(kVictoryPanelDelay);
    Entrances::DropTitle(parts_->VictoryItem).OnComplete(this, [this] {
        RevealBoss(parts_->VictoryBossIcon, kBeatenBossAlpha).OnComplete(this, [this] { StampAndShowReward(); });
    });
}

// Brings the stamp down from three times its size in 0.6 seconds. The counter sets off after 0.5,
// as the stamp settles, and arrives after 1, which is when the OK button is due.
void SpecialResultWindow::StampAndShowReward() {
    parts_->PassedIcon->SetAlpha(0);
    Tweens::Fade(parts_->PassedIcon, 1, kStampTime).InRealTime();
    Entrances::PopIn(parts_->PassedIcon->Owner(), kStampFromScale, kStampTime, Ease::InOutBack);

    coinTransform->SetActive(true);
    // Not the move's own completion: whoever else moves the counter kills its tweens, and the button must still come.
    Tweens::LocalMoveY(coinTransform, kRewardY, kRewardMoveTime)
        .Delayed(kRewardDelay)
        .Eased(Ease::OutExpo)
        .InRealTime();
    After(kRewardDelay + kRewardMoveTime, [this] { Entrances::PopButton(parts_->OKBtn->Owner()); });
}

// Strictly one after another: the panel waits for the title, the boss for the panel, and both
// buttons for the boss.
void SpecialResultWindow::ShowDefeat() {
    Entrances::DropTitle(parts_->LoseItem).OnComplete(this, [this] {
        Unfold(parts_->LosePanel).OnComplete(this, [this] { OfferAnotherTry(); });
    });
}

void SpecialResultWindow::OfferAnotherTry() {
    RevealBoss(parts_->LoseBossIcon, 1).OnComplete(this, [this] {
        Entrances::PopButton(parts_->AgainBtn->Owner());
        Entrances::PopButton(parts_->QuitBtn->Owner());
    });
}

void SpecialResultWindow::OnQuitClick() {
    BattleController::Instance()->OnDrawCallBack();
    Close();
}

// The new fight is set up before the window closes. victory is false after a defeat, so Close then
// skips the way back to the carousel.
void SpecialResultWindow::OnAgainClick() {
    BattleController::Instance()->FightSpecialAgain();
    MainWindow::Instance()->Prepare();
    Close();
}

// After a victory the home buttons stay held for the second until the carousel opens. There are
// three ways out of the hold: a fight already running, a carousel window that is absent, or the
// carousel's own Close. A further early return in the delayed call would have to release them as
// well.
void SpecialResultWindow::Close() {
    BaseWindow::Close();
    Owner()->SetActive(false);
    if (victory) {
        // A window opened in the gap would have the carousel open over it; the carousel's close lets go.
        MainWindow::Instance()->HoldButtons(true);
        MainWindow::Instance()->TurntableCallBack(1);
        After(kCarouselDelay, [] {
            MainWindow* home = MainWindow::Instance();
            // A challenge entered in the middle of a fight would never end.
            if (BattleController::Instance()->isCombat) return home->HoldButtons(false);
            home->OnSpacialMapBtn();
            // Nor may a carousel whose window could not be made leave the buttons dead.
            if (!WindowsManager::_instance()->spacialMapWindow) home->HoldButtons(false);
        });
    }
    // Reached after a defeat too, since the feed ad may accompany either result.
    AdController::Instance()->CloseFeedAd();
}
