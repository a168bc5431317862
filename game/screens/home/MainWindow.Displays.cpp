/*
 * Shows the player's state on the home screen: coins, stage, power, next unlock, red dots, the
 * toast, the loading cover and the coins that fly to the counter. The refreshes are driven by
 * messages and read the current values from the shared controllers; several go through After, so a
 * label can be a fraction of a second behind its message. The toast, the cover and the coin burst
 * keep the handle of their pending delay and kill it before setting another, so an old delay
 * cannot cut a new showing short.
 */
#include "game/screens/home/MainWindow.h"

#include <utility>

#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/WorldLabel.h"
#include "game/battle/BattleController.h"
#include "game/economy/achievements/AchievementController.h"
#include "game/economy/shop/WindowDataController.h"
#include "game/foundation/EventUtil.h"
#include "game/foundation/GameData.h"
#include "game/foundation/player/PlayerData.h"
#include "game/foundation/util/ZubUtils.h"
#include "game/screens/UIGray.h"
#include "game/screens/UIUtil.h"
#include "game/screens/WindowsManager.h"
#include "game/screens/home/HomeAnalytics.h"
#include "game/services/analytics/ZubAnalysis.h"

using zubdemo::vorn::BattleController;
using zubg_brannock::ZubAnalysis;

namespace {

// The challenge button is therefore shown from stage 6 on.
constexpr int kLastStageWithoutChallenges = 5;
constexpr float kStageLabelDelay = 0.1f;
constexpr float kRefreshDelay = 0.2f;
constexpr float kPanelFadeTime = 0.8f;
constexpr float kToastTime = 8;
/// On the home screen the toast stands under the stage label and the next unlock. Over a window, and in a battle, whose
/// coin counter takes that place, it stands at the foot of the screen. The tallest windows reach up to the coin bar;
/// at their foot there is at most the end of a list that scrolls, and the battle leaves the home buttons' place empty.
struct ToastPlace {
    Vec2 anchor, position;
};
// An anchor on the parent's edge and an offset from it: this one is 162 below the middle of the
// top, the next 4 above the middle of the foot.
constexpr ToastPlace kToastOnHome{{0.5f, 1}, {0, -162}};
constexpr ToastPlace kToastAtFoot{{0.5f, 0}, {0, 4}};
/// The home screen's buttons fade out for a battle; halfway, the toast moves.
constexpr float kHomeShownAlpha = 0.5f;
constexpr float kRedDotDelay = 0.3f;
constexpr char kSpinner[] = "Spinner";

// The coin flight. Places are in the UI camera's world, which is 200 high.
constexpr float kFlightStartHeight = 76;
const Vec3 kFlightGoalOffset{10, 0, 0};
constexpr float kFlightTime = 0.7f;
constexpr float kShrinkTime = 0.8f;
constexpr float kShrunkScale = 0.5f;
// Has to stay longer than kShrinkTime, so that the coins arrive before the counter is reset. From
// the start of a flight, the move ends at 0.7 seconds, the callback and the burst come at 0.8, the
// banking at 0.9, and the burst is hidden at 2.3.
constexpr float kBankingDelay = 0.9f;
constexpr float kBurstTime = 1.5f;

}  // namespace

void MainWindow::OnCoinChange() {
    text_MainCoin->SetText(ZubUtils::ConvertIntToString(static_cast<double>(PlayerData::Instance()->Coin()), 0));
    btn_GridState();
    btn_GeneralBtnState();
    btn_DrawState();
}

void MainWindow::SetStageShow() {
    After(kRefreshDelay, [this] {
        ShowUnlockTip();
        ShowPower();
        UpdateAverageCoinTxt(coinCurrentNum);
    });
    const BattleController* battle = BattleController::Instance();
    // The delayed refresh above still runs during a battle; only the stage label is left alone.
    if (battle->battleStarted) return;
    const PlayerData* player = PlayerData::Instance();
    const char* term = battle->isSpecial ? "ChallengeStage" : "D_Stage";
    const int level = battle->isSpecial ? player->SpacialMapLevel() : player->CurrUnlockGK();
    // The level is captured now, but the term is translated when the delay ends. A normal stage 7
    // reads as the translated D_Stage followed by "-7".
    After(kStageLabelDelay, [this, term, level] { text_Stage->SetText(Format("{0}-{1}", Translate(term), level)); });
}

void MainWindow::UpdateAverageCoinTxt(int coinNum) {
    coinCurrentNum = coinNum;
    text_Average->SetText(Format("{0}{1}/{2}", symblo, coinNum, Translate("D_M")));
}

void MainWindow::ShowPower() {
    // Checked at the call, while the power itself is counted when the delay ends, so it includes
    // changes made to the army in between.
    if (!BattleController::Instance()->battleFieldInited || battleStart) return;
    After(kRefreshDelay, [this] {
        text_3dpower->SetText(Translate("D_FightingCapacity_FightingCapacity") +
                              Format(":{0}", GameData::Instance()->CountPower()));
    });
}

void MainWindow::ShowUnlockTip() {
    const auto& unlocks = ReadTablesManager::Instance()->SoldierUnlockDataDic;
    const int stage = PlayerData::Instance()->CurrUnlockGK();
    // Takes the first row past the stage, so the rows must be in rising order of level for it to
    // be the nearest: with 3, 6 and 9, stage 6 gives 9. When none is left, the tip is hidden.
    const auto next =
        std::ranges::find_if(unlocks, [stage](const SoldierUnlockData& row) { return row.level > stage; });
    trans_unlockTip->SetActive(next != unlocks.end());
    if (next != unlocks.end())
        text_unlocktip->SetText(
            Format(Translate("D_Openlevel_Trailer"), next->level, UIUtil::getSoldierNameByType(next->type)));
}

void MainWindow::btn_ShopState() {
    const bool show = WindowDataController::CanShowRed();
    // Has to come before ResetRedShow changes the dot: the exposure is reported when the dot turns
    // on, not at each refresh while it is on.
    if (show && !red_Shop->IsActive())
        ZubAnalysis::QM_feature_expose(HomeAnalytics::kScreen, HomeAnalytics::kShopButton);
    ResetRedShow(red_Shop, show);
}

void MainWindow::btn_AchievementRed() {
    ResetRedShow(red_Achievement, AchievementController::CanShowRed());
}

void MainWindow::ResetRedShow(SceneObject* dot, bool show) {
    dot->SetActive(show);
    UIGray::SetGray(dot, false);
}

void MainWindow::UpdateUIStates() {
    const GameData* data = GameData::Instance();
    ShowHomePanel(data->ShouldShowHomePanel);
    text_Stage->Owner()->SetActive(data->ShouldShowStageUI);
    RefreshDoubleSpeedOffer();
    btn_doubleCoin->Owner()->SetActive(data->ShouldShowEarningsX2);
    // While the countdown runs the button cannot be pressed, so the offer is not reported here;
    // DoubleCoinTimeRun does that on reaching 0.
    if (data->ShouldShowEarningsX2 && PlayerData::Instance()->DoubleCoinTimeCold() == 0)
        ZubAnalysis::QM_feature_expose(HomeAnalytics::kScreen, HomeAnalytics::kDoubleCoinButton);
}

void MainWindow::RefreshDoubleSpeedOffer() {
    const bool show = GameData::Instance()->ShouldShowAttackSpeedX2 && !BattleController::Instance()->isSpecial;
    btn_doublePower->Owner()->SetActive(show);
    if (show) ZubAnalysis::QM_feature_expose(HomeAnalytics::kScreen, HomeAnalytics::kDoubleSpeedButton);
}

void MainWindow::HideHomePanel(bool isHide) {
    auto* group = tran_homePanel->RequireComponent<CanvasGroup>();
    // An unfinished fade would go on pulling the alpha the other way.
    Tweens::KillAll(group);
    Tweens::Fade(group, isHide ? 0 : 1, kPanelFadeTime);
}

void MainWindow::ShowHomePanel(bool show) {
    tran_homePanel->SetActive(show);
}

void MainWindow::SetSpecialBtnActive(bool show) {
    btn_SpacialMap->Owner()->SetActive(show);
}

void MainWindow::RefreshSpecialBtnActive() {
    SetSpecialBtnActive(PlayerData::Instance()->CurrUnlockGK() > kLastStageWithoutChallenges);
}

void MainWindow::ShowCompleteWords(Sprite icon, std::string text) {
    image_ShowCompleteWords->SetSprite(icon);
    text_ShowCompleteWords->SetText(std::move(text));
    trans_ShowCompleteWords->Restart();
    // Has to follow Restart, because PlaceToast skips an inactive toast; waiting for OnFrame could
    // show it at its old place first.
    PlaceToast();
    // Without the kill, a toast shown 5 seconds after another would be hidden after 3, by the
    // first one's delay.
    disActiveDelay.Kill();
    disActiveDelay = After(kToastTime, [this] { trans_ShowCompleteWords->SetActive(false); });
}

void MainWindow::PlaceToast() {
    if (!trans_ShowCompleteWords->IsActive()) return;
    const SceneObject* mask = WindowsManager::_instance()->Mask.Get();
    const bool homeShown =
        tran_homePanel->IsActive() && tran_homePanel->RequireComponent<CanvasGroup>()->Alpha() >= kHomeShownAlpha;
    const ToastPlace& place = homeShown && !(mask && mask->IsActive()) ? kToastOnHome : kToastAtFoot;
    UiRect* rect = UiRect::Of(trans_ShowCompleteWords.Get());
    // OnFrame comes through here each frame, so an unmoved toast costs no layout change. Only the
    // position is compared, so the two places must differ in it.
    if (rect->AnchoredPosition() == place.position) return;
    rect->SetAnchors(place.anchor, place.anchor, place.anchor);
    rect->SetAnchoredPosition(place.position);
}

void MainWindow::ShowAchievementCompleteWords(const AchievementDataItem& item) {
    After(kRedDotDelay, [] { EventUtil::Send(Msg::kRedAchievement); });
    const std::string goal = Format(Translate(item.acDef.desc_fmt), UIUtil::Highlighted(item.GetMaxProgress()));
    ShowCompleteWords(UIUtil::GetSoldierSprite(IconKey::kMedal), Format(Translate("D_tips_Achievements"), goal));
}

void MainWindow::ShowShopAttributeCompleteWords(const ShopBuff& task) {
    // A percentage of 10 gives the attribute's name followed by "+10%".
    const std::string bonus =
        UIUtil::GetAtrributeByType(task.data.attributetype) + Format("+{0}%", task.data.percentage);
    ShowCompleteWords(UIUtil::GetSoldierSprite(task.data.type),
                      Format(Translate("D_tips_Attribute"), UIUtil::getSoldierNameByType(task.data.type), bonus));
}

void MainWindow::ShowLoading(bool show) {
    // The pending hide of an earlier tip must not close a cover that has been opened since.
    coverDelay_.Kill();
    waitingView->SetActive(show);
    text_tip->Owner()->SetActive(false);
    waitingView->Require(kSpinner)->SetActive(true);
}

void MainWindow::HideLoadingWithTip(std::string text, float seconds) {
    // text_tip lies inside waitingView, so once the cover is gone there is nowhere to show the
    // tip.
    if (!waitingView->IsActive()) return;
    text_tip->SetText(std::move(text));
    text_tip->Owner()->SetActive(true);
    // The wait is over: a spinner beside the news that nothing came would say otherwise.
    waitingView->Require(kSpinner)->SetActive(false);
    coverDelay_.Kill();
    coverDelay_ = After(seconds, [this] { ShowLoading(false); });
}

void MainWindow::FlyCoin(int coinNum, std::function<void()> callback) {
    const WindowsManager* windows = WindowsManager::_instance();
    SceneObject* counter = windows->trans_textParent;
    Tweens::KillAll(counter);
    // With 0 the counter flies from where it stands, with the text it has; only a positive number
    // sets its height and text anew.
    if (coinNum > 0) {
        counter->SetPosition({counter->Position().x, kFlightStartHeight, counter->Position().z});
        counter->SetActive(true);
        windows->text_BattleCoin->SetText(std::to_string(coinNum));
    }
    Tweens::Scale(counter, kShrunkScale, kShrinkTime).Eased(Ease::OutBack).InRealTime();
    Tweens::Move(counter, text_MainCoin->Owner()->Parent()->Position() + kFlightGoalOffset, kFlightTime)
        .Eased(Ease::InExpo)
        .InRealTime();
    // Not the tween's own completion: the next flight kills the tween, and these coins must still arrive.
    After(kShrinkTime, [this, callback = std::move(callback)] {
        if (callback) callback();
        PlayCoinEffect();
    });
    After(kBankingDelay, [] {
        GameData::Instance()->IniGold();
        EventUtil::Send(Msg::kBattleCoinChange, BattleCoin::kReset);
    });
}

void MainWindow::PlayCoinEffect() {
    effect_AddCoin->Restart();
    // A burst restarted halfway gets its full kBurstTime, since the old delay is gone.
    burstDelay_.Kill();
    burstDelay_ = After(kBurstTime, [this] { effect_AddCoin->SetActive(false); });
}
