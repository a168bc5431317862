/*
 * Runs what the windows have in common: the mask, the stage label and the battle's coin counter.
 * While enabled it listens to two messages, so windows and battle code can drive these without
 * calling it directly. HandleMask fades the mask in, or hides it and brings the label back;
 * HandleBattleCoins updates, resets or shows the counter. SpecialResultCoin sends the coin message
 * itself, so its number takes the same path as the others.
 */
#include "game/screens/WindowsManager.h"

#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "game/battle/BattleController.h"
#include "game/foundation/EventUtil.h"
#include "game/foundation/GameData.h"
#include "game/screens/BaseWindow.h"
#include "game/screens/common/Entrances.h"
#include "game/screens/gold/GoldBoxItem.h"
#include "game/screens/home/MainWindow.h"

using zubdemo::vorn::BattleController;

namespace {

constexpr float kMaskFadeTime = 0.3f;
constexpr float kRewardPopScale = 0.3f;
constexpr float kRewardPopTime = 0.3f;

}  // namespace

REGISTER_COMPONENT(WindowsManager);

void WindowsManager::Describe(Fields& fields) {
    fields.Required("ResultPanelParent", ResultPanelParent);
    fields.Required("GetSoldierCardParent", GetSoldierCardParent);
    fields.Required("SoldierUnlockWindowParent", SoldierUnlockWindowParent);
    fields.Required("UISettingParent", UISettingParent);
    fields.Required("UIShopParent", UIShopParent);
    fields.Required("UIJadeShopParent", UIJadeShopParent);
    fields.Required("UIAchievementParent", UIAchievementParent);
    fields.Required("BattleWindowParent", BattleWindowParent);
    fields.Required("SpecialResultParent", SpecialResultParent);
    fields.Required("CoinDoubleWindowTrans", CoinDoubleWindowTrans);
    fields.Required("SpeedDoubleWindowTrans", SpeedDoubleWindowTrans);
    fields.Required("UITipsParent", UITipsParent);
    fields.Required("UITipsWindow", UITipsWindow_);
    fields.Required("Mask", Mask);
    fields.Required("trans_textParent", trans_textParent);
    fields.Required("text_BattleCoin", text_BattleCoin);
}

void WindowsManager::OnCreated() {
    instance_ = this;
    // Read before anything moves the counter, because a reset puts it back at this height.
    CoinY = trans_textParent->LocalPosition().y;
}

void WindowsManager::OnEnabled() {
    EventUtil::Subscribe(Msg::kWindowsMask, {this, &WindowsManager::HandleMask});
    EventUtil::Subscribe(Msg::kBattleCoinChange, {this, &WindowsManager::HandleBattleCoins});
}

void WindowsManager::OnDisabled() {
    // The pairs of object and method must match those in OnEnabled for the handlers to be removed.
    EventUtil::Unsubscribe(Msg::kWindowsMask, {this, &WindowsManager::HandleMask});
    EventUtil::Unsubscribe(Msg::kBattleCoinChange, {this, &WindowsManager::HandleBattleCoins});
}

void WindowsManager::OnFirstFrame() {
    text_BattleCoin->SetText("");
    trans_textParent->SetActive(false);
    // Started here so that the loading is under way before a window is asked for.
    LoadTemplatesAhead();
}

void WindowsManager::HandleMask(const Message& message) {
    if (message.Is(WindowsMask::kShow)) ShowMask();
    if (message.Is(WindowsMask::kHide)) {
        // Hidden at once, without a fade; a fade still running is stopped by the next ShowMask.
        Mask->SetActive(false);
        SetStageActive(true);
    }
}

void WindowsManager::ShowMask() {
    auto* group = Mask->RequireComponent<CanvasGroup>();
    // An older fade would go on writing its own alpha over the zero set next.
    Tweens::KillAll(group);
    group->SetAlpha(0);
    Mask->SetActive(true);
    // Real time keeps the fade at its length whatever the game's time scale is.
    Tweens::Fade(group, 1, kMaskFadeTime).InRealTime();
}

void WindowsManager::SetStageActive(bool show) {
    MainWindow::Instance()->text_Stage->Owner()->SetActive(show);
}

void WindowsManager::HandleBattleCoins(const Message& message) {
    if (message.Is(BattleCoin::kChanged)) {
        const BattleController* battle = BattleController::Instance();
        // During a special battle the counter stays as it is. Once the battle is over the number
        // is updated, but showing the counter is left to SpecialResultCoin, hence the separate
        // test below.
        if (battle->isSpecial && !battle->isGameOver) return;
        if (!battle->isSpecial) trans_textParent->SetActive(true);
        text_BattleCoin->SetText(std::to_string(GameData::Instance()->CurrFightGotGold));
        trans_textParent->SetLocalScale(1);
    } else if (message.Is(BattleCoin::kReset)) {
        // A count-up that is still running would carry the counter away from its resting place.
        Tweens::KillAll(trans_textParent);
        text_BattleCoin->SetText("0");
        trans_textParent->SetLocalPosition({0, CoinY, 0});
        trans_textParent->SetLocalScale(1);
        trans_textParent->SetActive(false);
    } else if (message.Is(BattleCoin::kShow)) {
        ShowCounter();
    }
}

void WindowsManager::ShowCounter() {
    trans_textParent->SetActive(true);
    trans_textParent->SetLocalScale(1);
}

// Starts the counter at 0 and fills in the tally when the shower time has passed. The battle must
// be marked as over by then, or HandleBattleCoins ignores the message and the 0 remains.
void WindowsManager::SpecialResultCoin() {
    trans_textParent->SetActive(true);
    text_BattleCoin->SetText("0");
    After(GoldBoxItem::kShowerTime, [this] {
        // The reward has been in the tally since the victory: adding it here would pay it twice.
        EventUtil::Send(Msg::kBattleCoinChange, BattleCoin::kChanged);
        // Comes after the message, whose handler sets the scale to 1 and would disturb a pop that
        // had already begun.
        Entrances::PopIn(trans_textParent, kRewardPopScale, kRewardPopTime, Ease::OutElastic);
        // The burst is optional: a counter without that child just pops in.
        if (SceneObject* burst = trans_textParent->Find("CoinBurst")) burst->Restart();
    });
}

void WindowsManager::CloseCurrWindow() {
    // The field is emptied before Close runs, so a second call, even one made from within Close,
    // finds nothing to close.
    if (BaseWindow* window = std::exchange(currWindow, nullptr)) window->Close();
}
