/*
 * Connects the home window to the scene, the buttons and the game's messages. OnInit finds the
 * objects by name, OnEnabled and OnDisabled add and remove the same subscriptions, and
 * OnFirstFrame binds the buttons and restores a stored boost. After that, a press goes through
 * OnBtnsClick, which filters it and hands the object's name to Dispatch, and a message goes to the
 * handler for its type, which refreshes what it concerns. The lookups must come first, since the
 * handlers use the found objects without checking them.
 */
#include "game/screens/home/MainWindow.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/WorldLabel.h"
#include "game/battle/BattleController.h"
#include "game/board/PlayerDrapScene.h"
#include "game/foundation/EventUtil.h"
#include "game/foundation/GuideEvent.h"
#include "game/foundation/Messages.h"
#include "game/foundation/player/PlayerData.h"
#include "game/guide/GuideController.h"
#include "game/screens/AudioController.h"
#include "game/screens/WindowsManager.h"
#include "game/screens/common/ButtonPointerDown.h"
#include "game/screens/home/SaveNotice.h"
#include "game/screens/settings/QuitGame.h"
#include "game/services/ads/AdController.h"

using namespace zubdemo::vorn;

namespace {

// Seconds of real time, counted for each button name apart.
constexpr double kDebounceTime = 0.3;
constexpr char kRedDot[] = "NewIcon";
constexpr char kCostBlock[] = "Image/HomeCoin";
constexpr char kOverlay[] = "Image/maskText";

template <class T>
T* InScene(std::string_view name) {
    return Scene::Require(name)->RequireComponent<T>();
}

}  // namespace

REGISTER_COMPONENT(MainWindow);

// These two are declared as fields instead of being looked up by name. FindDisplays searches
// inside waitingView, so it has to be filled before OnInit runs.
void MainWindow::Describe(Fields& fields) {
    fields.Required("waitingView", waitingView);
    fields.Required("text_3dpower", text_3dpower);
}

void MainWindow::OnInit() {
    FindDisplays();
    FindArmyButtons();
    FindOtherButtons();
}

// The order matters: some lookups start from an object found above them, such as the unlock tip
// from tran_homePanel and its text from the tip.
void MainWindow::FindDisplays() {
    text_Stage = InScene<Label>("StageLabel");
    tran_homePanel = Scene::Require("HomePanel");
    text_MainCoin = InScene<Label>("topcointext");
    effect_AddCoin = text_MainCoin->Owner()->Parent()->Require("CoinBurst");
    text_Average = InScene<Label>("text_Average");
    trans_unlockTip = tran_homePanel->Require("NextUnlockTip");
    text_unlocktip = trans_unlockTip->Require<Label>("Text");
    trans_ShowCompleteWords = Owner()->Require("UIAnnouncement");
    image_ShowCompleteWords = trans_ShowCompleteWords->Require<Image>("Panel/ContectIcon");
    text_ShowCompleteWords = trans_ShowCompleteWords->Require<Label>("Panel/ContectText");
    text_tip = waitingView->Require<Label>("text_tip");
}

// The three buttons are built alike, with a red dot, a cost block and an overlay at the same child
// paths, so one set of constants serves them all; the cost labels differ in name.
void MainWindow::FindArmyButtons() {
    btn_Hero = InScene<Button>(HomeButton::kHero);
    const SceneObject* hero = btn_Hero->Owner();
    red_Hero = hero->Require(kRedDot);
    img_HeroIcon = hero->Require<Image>("Hero_Icon");
    text_HeroLevel = img_HeroIcon->Owner()->Require<Label>("LevelText");
    text_HeroHp = hero->Require<Label>("Info/HeartIcon/hpText");
    text_HeroAttack = hero->Require<Label>("Info/AttackIcon/atkText");
    coin_Hero = hero->Require(kCostBlock);
    text_HeroCost = coin_Hero->Require<Label>("upLevelCost");
    text_HeroMask = hero->Require<Label>(kOverlay);

    btn_Draw = InScene<Button>(HomeButton::kDraw);
    const SceneObject* draw = btn_Draw->Owner();
    red_Draw = draw->Require(kRedDot);
    coin_Draw = draw->Require(kCostBlock);
    text_Draw = coin_Draw->Require<Label>("drawText");
    text_DrawMask = draw->Require<Label>(kOverlay);

    btn_BuyLattice = InScene<Button>(HomeButton::kBuyCell);
    const SceneObject* cell = btn_BuyLattice->Owner();
    red_Lattice = cell->Require(kRedDot);
    coin_Lattice = cell->Require(kCostBlock);
    text_LatticeCost = coin_Lattice->Require<Label>("Label");
    text_LatticeMask = cell->Require<Label>(kOverlay);
    // Found by a literal path, while Dispatch knows it as HomeButton::kCellVideo, so the object's
    // name and that constant have to agree.
    btn_LatticeTV = cell->Require<Button>("Image/HomeTVAdd");
}

// The HomeButton names do double duty: objects are found by them here, and Dispatch compares the
// pressed object's name with them. An object renamed in the scene needs its constant changed too.
void MainWindow::FindOtherButtons() {
    btn_AddCoin = InScene<Button>(HomeButton::kAddCoin);
    btn_Options = InScene<Button>(HomeButton::kOptions);
    btn_SpacialMap = InScene<Button>(HomeButton::kSpecialMap);
    btn_Achievement = InScene<Button>(HomeButton::kAchievement);
    red_Achievement = btn_Achievement->Owner()->Require(kRedDot);
    btn_Shop = InScene<Button>(HomeButton::kShop);
    red_Shop = btn_Shop->Owner()->Require(kRedDot);

    const SceneObject* fightButtons = Scene::Require("HomePanel/FightButtons");
    btn_fight = fightButtons->Require<Button>(HomeButton::kFight);
    btn_fightPlus = fightButtons->Require<Button>(HomeButton::kFightPlus);
    btn_doublePower = fightButtons->Require<Button>(HomeButton::kDoubleSpeed);
    btn_doubleCoin = fightButtons->Require<Button>(HomeButton::kDoubleCoins);
    // Holds the countdown label as a child, so hiding it at 0 hides the time as well.
    image_doubleCoin = btn_doubleCoin->Owner()->Require("DoublegoldBT_Pressed");
    text_doubleCoinTime = image_doubleCoin->Require<Label>("TimeText");
}

void MainWindow::OnFirstFrame() {
    BindButtons();
    StartRoutine(CountDownDoubleCoins());
    UpdateUIStates();
    // Has to follow UpdateUIStates, which sets the double speed offer without looking at the
    // stored boost and could show it again.
    if (PlayerData::Instance()->IsDoubleAtSpeed()) SetDoubleSpeedBtnState();
    RefreshSpecialBtnActive();
    Owner()->AddComponent<Zub::Misc::QuitGame>();
    Owner()->AddComponent<SaveNotice>();
}

void MainWindow::BindButtons() {
    for (const Ref<Button> button : {btn_Hero, btn_Draw, btn_BuyLattice, btn_Shop, btn_AddCoin, btn_SpacialMap,
                                     btn_Achievement, btn_Options, btn_doublePower, btn_doubleCoin, btn_LatticeTV})
        button->onClick.Connect(this, [this, button] { OnBtnsClick(button); });
    // These stop the arrow, so they act on the press rather than on the release.
    for (const Ref<Button> button : {btn_fight, btn_fightPlus})
        button->Owner()->AddComponent<ButtonPointerDown>()->Subscribe(
            this, [this, button](const PointerEvent&) { OnBtnsClick(button); });
}

// One list serves both directions: OnEnabled passes a subscriber and OnDisabled the unsubscriber,
// so a handler added here is also removed. As apply is a plain function pointer, a lambda passed
// in cannot capture anything.
void MainWindow::ForEachSubscription(void (*apply)(std::string_view, MessageHandler)) {
    apply(Msg::kGameEvt, {this, &MainWindow::OnBattleEvent});
    apply(Msg::kGameEvt, {this, &MainWindow::HandleMessages});
    for (const char* type : {Msg::kCoinChange, Msg::kGkChange, Msg::kLatticeChange, Msg::kShopRed, Msg::kRedAchievement,
                             Msg::kPowerChange, Msg::kJadeUiAltarOpen})
        apply(type, {this, &MainWindow::HandleMessage});
    apply(Msg::kGuides, {this, &MainWindow::HandleGuideMessage});
}

void MainWindow::OnEnabled() {
    ForEachSubscription(
        [](std::string_view type, MessageHandler handler) { EventUtil::Subscribe(type, std::move(handler)); });
    AdController::SubscribeAdEvent(this, &MainWindow::DoublePowerCallBack);
}

void MainWindow::OnDisabled() {
    ForEachSubscription(&EventUtil::Unsubscribe);
    AdController::UnsubscribeAdEvent(this);
}

// Each type routed here needs its own line; one that is only added to ForEachSubscription would be
// dropped silently.
void MainWindow::HandleMessage(const Message& message) {
    if (message.type == Msg::kCoinChange) return OnCoinChange();
    if (message.type == Msg::kGkChange) return SetStageShow();
    if (message.type == Msg::kShopRed) return btn_ShopState();
    if (message.type == Msg::kRedAchievement) return btn_AchievementRed();
    if (message.type == Msg::kPowerChange) return ShowPower();
    if (message.type == Msg::kJadeUiAltarOpen) return WindowsManager::_instance()->OpenJadeShowWindow();
    if (message.type == Msg::kLatticeChange) {
        btn_GridState();
        btn_DrawState();
        btn_ShopState();
    }
}

// Hears the same kGameEvt as OnBattleEvent. The stage may have moved on by kPrepareEnd, so the
// challenge button is checked again.
void MainWindow::HandleMessages(const Message& message) {
    if (message.Is(GameEvt::kPrepareEnd)) RefreshSpecialBtnActive();
}

void MainWindow::HandleGuideMessage(const Message& message) {
    const GuideEvent* event = message.As<GuideEvent>();
    if (!event) return;
    const auto uncover = [](const Button* button) {
        GuideController::Instance()->MaskUIElement(UiRect::Of(button->Owner()));
    };
    if (event->name == GuideEvent::E_MASK_BATTLE_BUTTON) uncover(btn_fight);
    if (event->name == GuideEvent::E_MASK_UI) {
        const auto name = event->GetData(GuideEvent::kNameKey);
        if (name == HomeButton::kDraw) uncover(btn_Draw);
        if (name == HomeButton::kDoubleCoins) {
            uncover(btn_doubleCoin);
            // When the guide points at this button, its next click becomes free as well;
            // DoubleGoldClick uses that up.
            earningX2Free = true;
            RefreshBoostPrices();
        }
    }
    if (event->IsAction(GuideAction::kUpdateButtons)) UpdateUIStates();
    if (event->IsAction(GuideAction::kBuySoldierFree) || event->IsAction(GuideAction::kBuySoldierNoFree)) {
        // One flag stands for both actions: kBuySoldierFree sets it and kBuySoldierNoFree clears
        // it.
        buySoldierFree = event->IsAction(GuideAction::kBuySoldierFree);
        btn_DrawState();
    }
}

void MainWindow::OnBtnsClick(Button* button) {
    const std::string& name = button->Owner()->Name();
    // The debounce comes last because it records the time when it passes: a press refused during a
    // drag or while buttons are held does not block the next one.
    if (buttonsHeld || PlayerDrapScene::Instance()->isDraging || !PassesDebounce(name)) return;
    if (GuideController::Instance()->ButtonBlocked(button)) return;
    if (button != btn_fight && button != btn_fightPlus)
        AudioController::Instance()->PlayAutoByType(AudioClipName::BUTTON);
    const BattleController* battle = BattleController::Instance();
    // Presses count only on a field that is ready and has no battle coming, running or being
    // settled. The click sound has been played by then.
    if (battle->battleStarted || battle->battleWillStart || !battle->battleFieldInited || battle->GameResultStarted()) {
        Log::Info(
            "Button not enable: battleStarted={0} battleWillStart={1} battleFieldInited={2} GameResultStarted={3}",
            battle->battleStarted, battle->battleWillStart, battle->battleFieldInited, battle->GameResultStarted());
        return;
    }
    Dispatch(name);
}

bool MainWindow::PassesDebounce(const std::string& name) {
    const double* last = buttonClickTime.Find(name);
    // A refused press does not move the time: of presses at 0, 0.2 and 0.4 seconds, the first and
    // third pass. A button's first press finds no entry and passes.
    if (last && Time::RealNow() - *last < kDebounceTime) return false;
    buttonClickTime[name] = Time::RealNow();
    return true;
}

void MainWindow::Dispatch(const std::string& name) {
    WindowsManager* windows = WindowsManager::_instance();
    if (name == HomeButton::kFight) return OnBattleBtnClick(btn_fight, 1);
    // The number is the army's factor, so this button fights with doubled attack speed and hit
    // points.
    if (name == HomeButton::kFightPlus) return OnBattleBtnClick(btn_fightPlus, 2);
    if (name == HomeButton::kDraw) return DrawClick();
    if (name == HomeButton::kHero) return HeroLevelClick();
    if (name == HomeButton::kBuyCell) return BuyLatticeClick();
    if (name == HomeButton::kCellVideo) return BuyLatticeTV();
    if (name == HomeButton::kDoubleCoins) return DoubleGoldClick();
    if (name == HomeButton::kDoubleSpeed) return OnDoublePowerClick();
    if (name == HomeButton::kSpecialMap) return OnSpacialMapBtn();
    if (name == HomeButton::kOptions) return windows->OpenSettingWindow();
    if (name == HomeButton::kAchievement) return windows->OpenAchievementWindow();
    // Opens the same window as kShop below, but with true, and without telling the guide.
    if (name == HomeButton::kAddCoin) return windows->OpenShopWindow(true);
    if (name == HomeButton::kShop) {
        GuideEvent::SendAction(GuideAction::kOpenShop);
        windows->OpenShopWindow(false);
    }
}
