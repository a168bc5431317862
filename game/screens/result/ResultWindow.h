#pragma once

#include <array>
#include <functional>
#include <vector>

#include "game/foundation/DataConfiger.h"
#include "game/foundation/player/ShopItemData.h"
#include "game/screens/BaseWindow.h"
#include "game/services/ads/AdEvent.h"

class AdButtonController;
class Turntable;
struct VideoOffer;

/// Ends a normal stage's battle. A victory spins the wheel and offers to multiply the coins again for a video; a
/// defeat offers that video if the battle paid well, and three small deals if not. The window is the child of the
/// object that is shown and hidden.
class ResultWindow : public BaseWindow {
public:
    using Callback = std::function<void(int)>;

    void Describe(Fields& fields) override;

    /// The callback runs when the player goes on.
    void OpenResultWindowVictory(Callback callback);
    void OpenResultWindowLose(Callback callback);
    void Close() override;

    // Nothing uses this yet.
    std::function<void()> action;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    /// What both results begin with. Gives the button at which a feed ad is to go; null for none.
    const Button* Begin(bool victory, Callback callback);
    void Reset();
    void StartAnimation(bool isWin);
    void btn_GoAheadClick();
    void Handler(const AdEvent& event);

    void TuntableCallBack(int result);
    void CountUp(int multiple);
    void ShowLootAfter(float delay);
    Tween MoveCounterToMiddle();
    /// Adds one beat to the count-up, at whose height the counter takes the number.
    void AppendPulse(int number);
    VideoOffer MultiplierOffer(int coins) const;
    void btn_TreeTimeonClick();
    void MultiplyCoins(const AdEvent& event);
    void AnimateAdButtonUpgrade(int tallyBefore);
    void StopAdButtonUpgradeTimer() { _adButtonUpgradeTimer.Kill(); }

    // ResultWindow.Defeat.cpp
    void OfferMultiplier();
    void InitAdBuy();
    static std::array<std::string, 2> GetRandomSoldier();
    void GrantDefeatOffer(int id);

    Ref<Turntable> turntableWindow;
    Ref<AdButtonController> adButton_;
    /// The window manager's battle coin counter.
    Ref<SceneObject> coinTransform;
    Ref<Label> text_Coin;
    Ref<Button> btn_TreeTime, btn_GoAhead;
    Ref<SceneObject> effct, victoryLogo, loseLogo;
    /// The picture behind the counter, once that has come to the middle.
    Ref<SceneObject> loot_;
    Ref<SceneObject> resultAdBuy, m_loseBuyTip;

    Callback curAction;
    int coinNum = 0;
    /// The wheel's result; 0 until it stops.
    int rollNum = 0;
    bool isVictory = false;
    Tween countUp_, _adButtonUpgradeTimer;
    static constexpr std::array<std::string_view, 4> randomSoldier{SoldierType::kSword, SoldierType::kHammer,
                                                                   SoldierType::kBow, SoldierType::kGun};
    std::vector<ShopItemData> currlist;
};
