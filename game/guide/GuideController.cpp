/*
 * Drives the tutorial from messages. Initialize picks the stage to resume and, if anything is left
 * to teach, builds the handler table, the guide's objects and two subscriptions before it starts
 * that stage. After that, game events and guide actions call the stage handlers and side guides,
 * which share one lesson slot, one mask and one button whitelist. BeginLesson claims the slot and
 * EndLesson frees it, while OnLateFrame shows or hides the drawing without ending the lesson.
 */
#include "game/guide/GuideController.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/battle/BattleController.h"
#include "game/battle/camera/CameraMultitarget.h"
#include "game/economy/offline/OffLineController.h"
#include "game/foundation/EventUtil.h"
#include "game/foundation/GameData.h"
#include "game/foundation/GuideEvent.h"
#include "game/foundation/Messages.h"
#include "game/foundation/player/PlayerData.h"
#include "game/guide/GuideEnv.h"
#include "game/screens/AudioController.h"
#include "game/screens/WindowsManager.h"
#include "game/screens/home/MainWindow.h"

namespace zubg_brannock::guide {

using zubdemo::vorn::BattleController;

void GuideController::Initialize() {
    settings = GuideSettings::Load();
    isEnabled = settings.enableGuides;
    if (!isEnabled) return Owner()->SetActive(false);

    const PlayerData* player = PlayerData::Instance();
    // A negative saved stage means nothing has been stored yet, so the chain starts at 100.
    currStage_ = player->CurrGuideStage() < 0 ? GuideStage::ARROW_TIP : player->CurrGuideStage();
    // The default of -1 is not in VALID_GUIDES and keeps the saved stage. A value such as 300
    // replaces it, and does so before the completion test below.
    if (GuideStage::IsValidGuide(settings.guideBreakPoint)) currStage_ = settings.guideBreakPoint;
    const bool shoppingDone = Sav::Get(SaveDataEnum::kShoppingGuideDone, 0) != 0;
    // All four conditions must hold, so a player at stage 900 who has not had the shop or field
    // guide still gets the set-up below. An altar step of 3 already counts as finished here.
    completed = shoppingDone && Sav::Get(SaveDataEnum::kOpenFieldGuideDone, 0) != 0 &&
                currStage_ >= GuideStage::COMPLETED && player->TeachAltarTime() > AltarLesson::kBuy;
    if (completed) {
        Log::Info("Guide completed.");
        return Owner()->SetActive(false);
    }

    Log::Info("Current guide stage: {0}", currStage_);
    GameData* game = GameData::Instance();
    game->ShouldShowAttackSpeedX2 = shoppingDone;
    // Strictly greater: a save at 350 still has that lesson to come and keeps the offer hidden,
    // while 900 shows it.
    game->ShouldShowEarningsX2 = currStage_ > GuideStage::DOUBLE_MONEY_EARNINGS;
    game->IsGuideBattle = currStage_ <= GuideStage::FIRST_BATTLE;
    // Changes only the live flag, not the stored choice. AudioController::Initialize writes the
    // same flag, so it must not run after this.
    if (game->IsGuideBattle) AudioController::Instance()->isShock = false;

    // COMPLETED has no entry: at 900 TryStartGuide finds nothing, and only the side guides still
    // react to messages.
    guideHandlers = {
        {GuideStage::ARROW_TIP, &GuideController::Guide_ARROW_TIP},
        {GuideStage::BATTLE_BUTTON, &GuideController::Guide_BATTLE_BUTTON},
        {GuideStage::FIRST_BATTLE, &GuideController::Guide_FIRST_BATTLE},
        {GuideStage::SOLDIER_CARD, &GuideController::Guide_SOLDIER_CARD},
        {GuideStage::SOLDIER_UPGRADE, &GuideController::Guide_SOLDIER_UPGRADE},
        {GuideStage::DOUBLE_MONEY_EARNINGS, &GuideController::Guide_DOUBLE_MONEY_EARNINGS},
    };
    // Made only once a guide is known to be left, which is why BeginLesson and OnLateFrame test
    // guideEnv for null.
    guideEnv = Template::Require("GuideObject").Instantiate()->RequireComponent<GuideEnv>();
    battleCam = BattleController::Instance()->battleCamera->Owner()->RequireComponent<Camera>();
    EventUtil::Subscribe(Msg::kGuides, {this, &GuideController::HandleGuideMessage});
    EventUtil::Subscribe(Msg::kGameEvt, {this, &GuideController::HandleMessages});
    // Comes last because a handler may use the table, guideEnv and the camera at once.
    TryStartGuide();
}

void GuideController::DisableGuides() {
    isEnabled = false;
    EndLesson(lesson_);
    EventUtil::Unsubscribe(Msg::kGuides, {this, &GuideController::HandleGuideMessage});
    EventUtil::Unsubscribe(Msg::kGameEvt, {this, &GuideController::HandleMessages});
}

bool GuideController::TryStartGuide() {
    const GuideHandler* handler = guideHandlers.Find(currStage_);
    // Find returns a pointer to the stored member pointer, hence the double dereference. The
    // result says that a handler exists, not that its lesson managed to begin.
    if (handler) (this->**handler)();
    return handler != nullptr;
}

bool GuideController::ButtonBlocked(const Button* button) const {
    if (completed || !isEnabled || !blockButtons) return false;
    const std::string& name = button->Owner()->Name();
    // A special level has got in before the lesson, which goes on once that has been fought.
    if (BattleController::Instance()->isSpecial) return name != HomeButton::kFight && name != HomeButton::kFightPlus;
    return !buttonWhitelist.contains(name);
}

bool GuideController::BeginLesson(Lesson lesson) {
    // A later step of the running lesson may call this again, even during combat, and passes
    // without the checks for a fresh start.
    if (lesson_ == lesson) return true;
    const BattleController* battle = BattleController::Instance();
    if (!isEnabled || !guideEnv || lesson_ != Lesson::None || battle->isCombat || battle->isSpecial) return false;
    lesson_ = lesson;
    blockButtons = true;
    return true;
}

void GuideController::EndLesson(Lesson lesson) {
    // A side guide can call this without knowing whether it holds the screen; another lesson's
    // mask and whitelist stay untouched.
    if (lesson_ != lesson || lesson == Lesson::None) return;
    CoverScreen();
    // Has to follow CoverScreen, which leaves the mask covering everything.
    guideEnv->DisableMask();
    blockButtons = insideWindow_ = false;
    lesson_ = Lesson::None;
}

void GuideController::CoverScreen() {
    // Both delays are stopped first, or a step or dialog of the old state could appear over the
    // next one. blockButtons is left alone, so with the whitelist empty the home buttons stay
    // blocked.
    nextStep_.Kill();
    dialogDelay_.Kill();
    buttonWhitelist.clear();
    guideEnv->HideDialog();
    StopUpgradeFingers();
    MaskUIElement(nullptr);
}

void GuideController::NextStepAfter(float seconds, std::function<void()> step) {
    nextStep_.Kill();
    nextStep_ = After(seconds, std::move(step));
}

void GuideController::Allow(const Button* button) {
    // Buttons are matched by object name, so any two that share a name are let through together.
    buttonWhitelist.insert(button->Owner()->Name());
}

bool GuideController::IsOnScreen() const {
    if (lesson_ == Lesson::None || OffLineController::Instance()->IsWindowShown()) return false;
    // The lesson's own window would otherwise fail the window mask test below. The offline window
    // is tested earlier and hides even such a lesson.
    if (insideWindow_) return true;
    const BattleController* battle = BattleController::Instance();
    // Combat hides the lesson except at stage 200, whose subject is the fight itself.
    const bool otherBattle = battle->isSpecial || (battle->isCombat && currStage_ != GuideStage::FIRST_BATTLE);
    return !otherBattle && !WindowsManager::_instance()->Mask->IsActive();
}

void GuideController::OnLateFrame() {
    if (!guideEnv) return;
    guideEnv->Owner()->SetActive(IsOnScreen());
    guideEnv->guideGameCam->CopyViewFrom(*battleCam);
    // Placed anew each frame, so the hand stays on its object when the object or the view moves.
    if (tapTarget_) guideEnv->trfHand()->SetLocalPosition({PlaceOver(tapTarget_->Position()), 0});
    if (isUpdateAltarTeachText) UpdateAltarTeachText();
}

void GuideController::HandleMessages(const Message& message) {
    if (message.Is(GameEvt::kStartBattle) && currStage_ == GuideStage::BATTLE_BUTTON) return OnFirstBattleStarted();
    const bool battleOver = message.Is(GameEvt::kVictory) || message.Is(GameEvt::kLose);
    if (battleOver && currStage_ == GuideStage::FIRST_BATTLE) return OnFirstBattleOver();
    if (message.Is(GameEvt::kOpenAltarWindow)) return OnAltarOpened();
    if (message.Is(GameEvt::kPrepareEnd)) {
        // The main stage gets the first chance at each return to preparation, then the special
        // map, and the shop only if the special map's guide is not running.
        if (currGuideState_ == GuideState::Pending) TryStartGuide();
        if (!Guide_SpecialMap()) Guide_SHOPPING();
    }
}

void GuideController::HandleGuideMessage(const Message& message) {
    static constexpr std::pair<const char*, GuideHandler> kReactions[] = {
        {GuideAction::kBuySoldier, &GuideController::OnSoldierBought},
        {GuideAction::kSoldierUpgrade, &GuideController::OnSoldiersMerged},
        {GuideAction::kEarningsX2, &GuideController::OnEarningsDoubled},
        {GuideAction::kOpenSpecialMap, &GuideController::OnSpecialMapOpened},
        {GuideAction::kOpenShop, &GuideController::OnShopOpened},
        {GuideAction::kFreeShopEnd, &GuideController::OnShopGiftTaken},
        {GuideAction::kShopClosed, &GuideController::OnShopClosed},
        {GuideAction::kEndAtkX2Guide, &GuideController::OnAttackSpeedDoubled},
        {GuideAction::kNoMoreFields, &GuideController::Guide_OPEN_FIELD},
        {GuideAction::kLatticeInited, &GuideController::Guide_OPEN_FIELD},
        {GuideAction::kEndFieldGuide, &GuideController::EndOpenFieldGuide},
        {GuideAction::kAltarBuyEnd, &GuideController::OnAltarOfferBought},
        {GuideAction::kAltarRefreshEnd, &GuideController::OnAltarRefreshed},
    };
    // Any other kind of message gives null here and matches no row. The first matching row ends
    // the search.
    const GuideEvent* event = message.As<GuideEvent>();
    for (const auto& [action, react] : kReactions)
        if (event && event->IsAction(action)) return (this->*react)();
}

}  // namespace zubg_brannock::guide
