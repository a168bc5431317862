#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/messaging/MessageDispatcher.h"
#include "engine/render/Sprite.h"
#include "game/foundation/Singleton.h"

namespace zubgame::api::ad {
struct AdEvent;
}
class SoldierDrag;
struct AchievementDataItem;
struct ShopBuff;

/// The names of the home screen's buttons, by which clicks are dispatched and the tutorial lets them through.
namespace HomeButton {
inline constexpr char kAchievement[] = "btn_Achievement";
inline constexpr char kAddCoin[] = "btn_AddCoin";
inline constexpr char kBuyCell[] = "btn_BuyLattice";
inline constexpr char kCellVideo[] = "HomeTVAdd";
inline constexpr char kDoubleCoins[] = "DoublegoldBT";
inline constexpr char kDoubleSpeed[] = "DoublespeedBT";
inline constexpr char kDraw[] = "btn_Draw";
inline constexpr char kFight[] = "FightButton";
inline constexpr char kFightPlus[] = "FightButton_Plus";
inline constexpr char kHero[] = "btn_Hero";
inline constexpr char kOptions[] = "btn_Options";
inline constexpr char kShop[] = "btn_Shop";
inline constexpr char kSpecialMap[] = "btn_SpacialMap";
}  // namespace HomeButton

/// The home screen: the displays around the field, and the buttons that grow the army, start the fight and open the
/// windows. It also follows the battle to its result, and grants the videos' boosts.
class MainWindow : public Singleton<MainWindow> {
public:
    void Describe(Fields& fields) override;

    // Displays (MainWindow.Displays.cpp)

    void OnCoinChange();
    /// The stage, and with it every other text that depends on the language.
    void SetStageShow();
    /// The board's coins a minute.
    void UpdateAverageCoinTxt(int coinNum);
    /// Applies the switches with which the tutorial hides parts of the screen.
    void UpdateUIStates();
    /// Fades the buttons out or in.
    void HideHomePanel(bool isHide);
    void SetSpecialBtnActive(bool show);

    /// A toast. It replaces the one that is showing.
    void ShowCompleteWords(Sprite icon, std::string text);
    void ShowAchievementCompleteWords(const AchievementDataItem& item);
    void ShowShopAttributeCompleteWords(const ShopBuff& task);

    /// The cover that blocks the game while it waits for a video or a purchase.
    void ShowLoading(bool show);
    /// Does nothing unless the cover is up.
    void HideLoadingWithTip(std::string text, float seconds);

    /// Flies the battle's coin counter into the total, showing `coinNum` on it if that is positive, and banks the
    /// battle's tally. The callback runs on arrival.
    void FlyCoin(int coinNum, std::function<void()> callback);

    // The army's buttons (MainWindow.Army.cpp)

    /// The next cell costs nothing.
    void GuideFreeField();

    // The battle (MainWindow.Battle.cpp)

    void OnSpacialMapBtn();
    /// While held, every button is ignored, whatever the board's drag does meanwhile.
    void HoldButtons(bool hold) { buttonsHeld = hold; }
    /// Brings the screen back for another try at a special level.
    void Prepare();
    /// The result screen has closed.
    void TurntableCallBack(int result);

    // The boosts (MainWindow.Boosts.cpp)

    /// The next doubled attack speed needs no video.
    void GuideFreeAttackSpeed();
    /// Takes one second off the double coins.
    void DoubleCoinTimeRun();
    /// Chooses the fight button for a new field.
    void SetCommonSpeedBtnState(bool isSpecial);
    /// The look of the doubled attack speed.
    void DoubleSpeedEffect(SoldierDrag* piece);

    // For the tutorial's hand.
    Button* FightButton() const { return btn_fight; }
    Button* SpecialMapButton() const { return btn_SpacialMap; }
    Button* ShopButton() const { return btn_Shop; }
    Button* DrawButton() const { return btn_Draw; }
    Button* AttackSpeedX2Button() const { return btn_doublePower; }
    Button* BuyLatticeButton() const { return btn_BuyLattice; }
    Button* DoubleEarningButton() const { return btn_doubleCoin; }

    Ref<Label> text_Stage;
    /// False while a video holds the countdown of the double coins.
    bool CanDoubleCoinCold = true;
    /// Whole seconds of the running or the last battle.
    int time = 0;

    // Nothing uses these yet.
    void ShowHomePanel(bool show);
    static constexpr char textS[] = "/M";
    Ref<SceneObject> mask_Hero, mask_Draw, mask_Lattice;

private:
    using AdEvent = zubgame::api::ad::AdEvent;

    void OnInit() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void FindDisplays();
    /// Keeps the toast clear of the stage label, and of a window or a battle that has begun meanwhile.
    void PlaceToast();
    void FindArmyButtons();
    void FindOtherButtons();
    void BindButtons();
    void ForEachSubscription(void (*apply)(std::string_view, MessageHandler));
    void HandleMessage(const Message& message);
    void HandleMessages(const Message& message);
    void HandleGuideMessage(const Message& message);
    void OnBtnsClick(Button* button);
    bool PassesDebounce(const std::string& name);
    void Dispatch(const std::string& name);

    void ShowPower();
    void ShowUnlockTip();
    void btn_ShopState();
    void btn_AchievementRed();
    static void ResetRedShow(SceneObject* dot, bool show);
    void RefreshSpecialBtnActive();
    void RefreshDoubleSpeedOffer();
    void PlayCoinEffect();

    void DrawClick();
    bool PayCard();
    void BuyLatticeClick();
    void HeroLevelClick();
    void btn_DrawState();
    void btn_GridState();
    void OfferCellForVideo();
    void btn_GeneralBtnState();

    void OnBattleBtnClick(Button* button, float mode);
    void OnBattleEvent(const Message& message);
    void OnFieldPrepared();
    void OnVictory();
    void OnDefeat();
    void AdvanceStage();
    void OpenResult();
    void ShowControls();
    void ShowBattleButton();
    void CheckSoldierUnlock();
    void Timer(bool start);

    void DoublePowerCallBack(const AdEvent& event);
    void GrantVideoReward(const AdEvent& event);
    void RefreshBoostPrices();
    void DoubleGoldClick();
    void OnDoublePowerClick();
    void BuyLatticeTV();
    void StartDoubleCoins();
    Routine CountDownDoubleCoins();
    void SetDoubleSpeedBtnState();
    void DoubleSpeedEffect();

    Ref<SceneObject> tran_homePanel;
    Ref<Label> text_MainCoin, text_Average;
    Ref<SceneObject> effect_AddCoin;
    Ref<SceneObject> trans_unlockTip;
    Ref<Label> text_unlocktip;
    Ref<WorldLabel> text_3dpower;
    Ref<SceneObject> trans_ShowCompleteWords;
    Ref<Image> image_ShowCompleteWords;
    Ref<Label> text_ShowCompleteWords;
    Ref<SceneObject> waitingView;
    Ref<Label> text_tip;

    Ref<Button> btn_Hero;
    Ref<Image> img_HeroIcon;
    Ref<Label> text_HeroLevel, text_HeroHp, text_HeroAttack, text_HeroCost, text_HeroMask;
    Ref<SceneObject> red_Hero, coin_Hero;
    Ref<Button> btn_Draw;
    Ref<Label> text_Draw, text_DrawMask;
    Ref<SceneObject> red_Draw, coin_Draw;
    Ref<Button> btn_BuyLattice, btn_LatticeTV;
    Ref<Label> text_LatticeCost, text_LatticeMask;
    Ref<SceneObject> red_Lattice, coin_Lattice;

    Ref<Button> btn_AddCoin, btn_Achievement, btn_Options, btn_SpacialMap, btn_Shop;
    Ref<SceneObject> red_Achievement, red_Shop;
    Ref<Button> btn_fight, btn_fightPlus, btn_doublePower, btn_doubleCoin;
    Ref<SceneObject> image_doubleCoin;
    Ref<Label> text_doubleCoinTime;

    static constexpr char symblo[] = "+";
    int coinCurrentNum = 0;
    /// By button name, the real time of its last accepted click.
    OrderedMap<std::string, double> buttonClickTime;
    /// The pending ends of the toast, of the cover's tip and of the coin burst.
    Tween disActiveDelay, coverDelay_, burstDelay_;
    std::vector<Ref<SceneObject>> DoubleSpeedEffctList;

    // The tutorial's gifts.
    bool buySoldierFree = false;
    bool buyFieldFree = false;
    bool earningX2Free = false;
    bool atkSpdX2Free = false;

    bool buttonsHeld = false;
    bool battleStart = false;
    bool isVictory = false;
    bool isTimeing = false;
    float timer = 0;
};
