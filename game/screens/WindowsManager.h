#pragma once

#include <functional>
#include <string_view>

#include "engine/core/RunState.h"
#include "game/EngineTypes.h"

class AchievementWindow;
class BaseWindow;
class DoubleClickWindow;
class FlipCards;
class ResultWindow;
class SettingWindow;
class ShopWindow;
class SoldierUnlockWindow;
class SpacialMapWindow;
class SpecialResultWindow;
class UIAltarWindow;
struct SoldierUnlockData;

/// Opens the modal windows, each made from its template on first use and then kept, and runs what they share: the
/// mask behind them and the counter of the coins won in a battle.
class WindowsManager : public Component {
public:
    /// Null until the scene's manager is created.
    static WindowsManager* _instance() { return *instance_; }

    void Describe(Fields& fields) override;

    void OpenTurntableWindow(std::function<void(int)> callback, bool isVictory);
    void OpenSoldierUnlockWindow(const SoldierUnlockData& data);
    void OpenSelectCardWindow();
    void OpenSettingWindow();
    void OpenAchievementWindow();
    /// With `isCoinBtn` the shop opens at its coins.
    void OpenShopWindow(bool isCoinBtn);
    void OpenJadeShowWindow();
    void OpenBattleWindow();
    void OpenSpecialResultWindow(bool isVictory);
    void OpenCoinDoubleWindow();
    void OpenSpeedDoubleWindow();

    /// Knows "resultWindow", "soldierUnlockWindow", "selectCardWindow", "uiSettingWindow" and "shopWindow".
    bool WindowIsOpen(std::string_view windowName) const;
    void SetStageActive(bool show);
    /// Fades the mask in.
    void ShowMask();
    /// Shows a special victory's reward on the counter once its coins have landed there.
    void SpecialResultCoin();
    void SetIgnoreCoinChanges(bool ignore) { _ignoreCoinChanges = ignore; }

    Ref<SceneObject> Mask;
    /// The battle's coin counter, and its number.
    Ref<SceneObject> trans_textParent;
    Ref<Label> text_BattleCoin;
    /// Carries the TipsManager, and the dialog that it makes from UITipsWindow_.
    Ref<SceneObject> UITipsParent;
    Template UITipsWindow_;

    // Null until they are first opened.
    Ref<ResultWindow> resultWindow;
    Ref<SoldierUnlockWindow> soldierUnlockWindow;
    Ref<FlipCards> selectCardWindow;
    Ref<SettingWindow> uiSettingWindow;
    Ref<ShopWindow> shopWindow;
    Ref<UIAltarWindow> altarShopWindow;
    Ref<DoubleClickWindow> CoinDoubleWindow, SpeedDoubleWindow;
    Ref<AchievementWindow> achievementWindow;
    Ref<SpacialMapWindow> spacialMapWindow;
    Ref<SpecialResultWindow> specialResultWindow;

    // Nothing uses these yet.
    void CloseCurrWindow();
    bool WindowOpened() const { return currWindow != nullptr; }
    bool IgnoreCoinChanges() const { return _ignoreCoinChanges; }

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstFrame() override;
    void HandleMask(const Message& message);
    void HandleBattleCoins(const Message& message);
    void ShowCounter();

    /// So that a window's first opening only builds it.
    static void LoadTemplatesAhead();
    /// Null, with an error in the log, for an unknown name or a missing template.
    static SceneObject* LoadWindow(SceneObject* parent, std::string_view windowName);
    /// Makes the window if need be, and puts the mask behind it. False when it cannot be made.
    template <class Window>
    bool Prepare(Ref<Window>& window, SceneObject* parent, std::string_view windowName);
    void OpenDoubleOffer(Ref<DoubleClickWindow>& window, SceneObject* carrier, int mode);

    static inline RunStatic<Ref<WindowsManager>> instance_;

    Ref<SceneObject> ResultPanelParent, GetSoldierCardParent, SoldierUnlockWindowParent, UISettingParent, UIShopParent,
        UIJadeShopParent, UIAchievementParent, BattleWindowParent, SpecialResultParent;
    Ref<SceneObject> CoinDoubleWindowTrans, SpeedDoubleWindowTrans;
    /// The counter's resting height.
    float CoinY = 0;
    /// The open window, if it is one that CloseCurrWindow may close.
    Ref<BaseWindow> currWindow;
    bool _ignoreCoinChanges = false;
};
