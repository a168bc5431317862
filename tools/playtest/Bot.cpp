#include "tools/playtest/Bot.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiEvents.h"
#include "game/battle/BattleController.h"
#include "game/battle/StartBattleArrow.h"
#include "game/foundation/GameData.h"
#include "game/foundation/player/PlayerData.h"
#include "game/guide/GuideController.h"
#include "game/screens/home/MainWindow.h"
#include "tools/playtest/FollowHand.h"
#include "tools/playtest/Player.h"

namespace playtest {
namespace {

using zubdemo::vorn::GameData;

/// Times are in seconds.
constexpr double kPatience = 600;
/// However rich it is, the bot fights after this long.
constexpr double kLongestShopping = 300;
constexpr int kMostDefeatsInARow = 300;
/// Between two moves. It is longer than the time for which a button ignores a second click.
constexpr double kThinkingTime = 0.35;
/// For the last battle's coins to be banked, and for a lesson or a popup to come up.
constexpr double kHomecomingTime = 1;
constexpr double kLongestVideo = 60;
/// The press comes up to this many steps early or late, mostly fewer: about half of the stops are perfect.
constexpr int kAimSteps = 7;
constexpr int kStagesBetweenChallengeTries = 3;

constexpr char kGiftWindow[] = "UIGiftBoxWindow(Clone)";
/// It stands above the tutorial too, and takes every touch until it is answered.
constexpr char kSaveNotice[] = "SaveNotice(Clone)";
// The ends of the paths of controls. Of those within reach, the first in its list is tapped.
constexpr const char* kVideoOffers[] = {"btn_TreeTime", "btn_Look", "X2CoinBtn", "DoubleWindowTrans/Panel/GetBtn",
                                        "GetSoldierBtn"};
constexpr const char* kWaysOn[] = {
    "CollectBtn",     "btn_get",  "SoldierCard(Clone)", "btn_GoAhead", "OKBtn",  "QuitBtn",
    "Answers/YesBtn", "closeBtn", "CloseBtn",           "NoBtn",       "Cancel", "BtnClose",
    "Backdrop"};

double Now() {
    return static_cast<double>(Time::Frame()) / Time::kStepsPerSecond;
}

/// The rows of a list share their paths, and the first of them may have scrolled out of reach.
Place PlaceOfControl(const std::string& path) {
    for (const auto& [control, point] : UiEvents::ReachableControls())
        if (control->Path() == path) return point;
    return path;
}

int Stage() {
    return PlayerData::Instance()->CurrUnlockGK();
}

/// Rises with every purchase.
int Progress() {
    const PlayerData* record = PlayerData::Instance();
    return record->CardLevel() + record->Lattice() + record->CurrGeneralLevel();
}

}  // namespace

Bot::Bot(Player& player, BotStyle style) : player_(player), style_(style), dice_(player.GetStats().stateHash) {}

BotReport Bot::PlayTo(int stage) {
    report_ = {};
    startTime_ = lastProgressTime_ = Now();
    for (int progress = Progress();;) {
        player_.Wait(kThinkingTime);
        if (player_.HasQuit()) throw PlayError("the game has quit");
        Look();
        if (Stage() >= stage && IsAtHome()) break;
        if (const int now = Progress(); std::exchange(progress, now) != now) lastProgressTime_ = Now();
        if (Now() - lastProgressTime_ > kPatience) GiveUp("ten minutes without progress or a battle");
        if (defeatsInARow_ >= kMostDefeatsInARow) GiveUp(Format("{0} defeats in a row", defeatsInARow_));
        Move();
    }
    report_.stage = Stage();
    report_.minutes = (Now() - startTime_) / 60;
    return report_;
}

void Bot::Move() {
    const BattleController* battle = BattleController::Instance();
    if (player_.IsActive("TestVideo")) return WatchVideo();
    if (player_.IsActive(kSaveNotice)) return (void)TapAny(kWaysOn);
    if (battle->battleWillStart || battle->battleStarted) return WatchBattle();
    if (FollowHand(player_) || GuideController::Instance()->IsOnScreen()) return;
    if (!IsAtHome()) {
        AnswerWindow();
    } else if (IsFirstTry("homecoming")) {
        player_.Wait(kHomecomingTime);
    } else if (battle->isSpecial || Now() - lastProgressTime_ > kLongestShopping || !PrepareArmy()) {
        StopArrow();
    }
}

void Bot::Look() {
    controls_ = player_.Tappable();
}

bool Bot::IsAtHome() const {
    const BattleController* battle = BattleController::Instance();
    return battle->battleFieldInited && !battle->GameResultStarted() &&
           (FindControl(HomeButton::kFight) || FindControl(HomeButton::kFightPlus));
}

const std::string* Bot::FindControl(std::string_view tail) const {
    const auto found = std::ranges::find_if(controls_, [&](const std::string& path) { return path.ends_with(tail); });
    return found == controls_.end() ? nullptr : &*found;
}

bool Bot::Tap(std::string_view tail) {
    const std::string* path = FindControl(tail);
    if (path) player_.Tap(PlaceOfControl(*path));
    return path != nullptr;
}

bool Bot::TapAny(std::span<const char* const> tails) {
    return std::ranges::any_of(tails, [this](const char* tail) { return Tap(tail); });
}

bool Bot::TapOnce(std::string_view tail) {
    for (const std::string& path : controls_)
        if (path.ends_with(tail) && IsFirstTry(path)) return Tap(path);
    return false;
}

bool Bot::AnswerWindow() {
    if (style_ == BotStyle::Videos && TakeVideoOffer()) return true;
    if (WantsWhatGetBtnGives() && TapOnce("/GetBtn")) return true;
    return TapAny(kWaysOn);
}

/// The altar's goods cost only jade. A gift box's button shows an icon when it wants a video.
bool Bot::WantsWhatGetBtnGives() const {
    if (player_.IsActive("AltarCloseBtn")) return true;
    if (!player_.IsActive(kGiftWindow)) return false;
    const std::string* button = FindControl("/GetBtn");
    return button && (style_ == BotStyle::Videos || !player_.Require(*button).Child(0)->Child(0)->IsActive());
}

bool Bot::TakeVideoOffer() {
    return std::ranges::any_of(kVideoOffers, [this](const char* tail) { return TapOnce(tail); });
}

void Bot::WatchVideo() {
    player_.WaitFor([this] { return player_.IsActive("Finished") || !player_.IsActive("TestVideo"); }, kLongestVideo);
    Look();
    Tap("/Close");
}

/// Watches the arrow pass the middle, and presses when it should be there again.
void Bot::StopArrow() {
    const Vec2 button = player_.Locate(FindControl(HomeButton::kFight) ? HomeButton::kFight : HomeButton::kFightPlus);
    const double sway = GameData::Instance()->arrowSwayTime;
    const SceneObject* arrow = &player_.Require("trfArrow");
    const auto leansLeft = [arrow] { return arrow->LocalEuler().z < 180; };
    player_.WaitFor([&, before = leansLeft()] { return leansLeft() != before; }, sway);
    const auto roll = [this] { return static_cast<double>(dice_() % (kAimSteps + 1)); };
    const double late = roll();
    // The crossing was seen a step after it happened, and the press takes another to be felt.
    player_.Wait(sway + (late - roll() - 1) / Time::kStepsPerSecond);
    player_.Tap(button);
}

void Bot::WatchBattle() {
    const BattleController* battle = BattleController::Instance();
    const PlayerData* record = PlayerData::Instance();
    const bool special = battle->isSpecial;
    const char* kind = special ? "challenge" : GameData::Instance()->IsGuideBattle ? "tutorial" : "stage";
    const int number = special ? record->SpacialMapLevel() : Stage();
    const float arrow = battle->CurrPowerup();
    const int power = GameData::Instance()->CountPower();
    player_.WaitFor([&] { return !battle->battleWillStart || battle->battleStarted; }, kPatience);
    const double start = Now();
    if (!player_.WaitFor([&] { return !battle->battleStarted; }, kPatience)) GiveUp("a battle of ten minutes");

    const double seconds = Now() - start;
    const bool won = battle->enemies.Count() == 0 && !battle->isRefresh;
    ++report_.battles;
    report_.defeats += !won;
    report_.longestBattle = std::max(report_.longestBattle, seconds);
    if (!special) defeatsInARow_ = won ? 0 : defeatsInARow_ + 1;
    if (special && !won) nextChallengeStage_ = Stage() + kStagesBetweenChallengeTries;
    lastProgressTime_ = Now();
    tried_.clear();
    Log::Info(
        "Bot battle kind={0} number={1} won={2} seconds={3:.1f} minute={4:.1f} arrow={5:.1f} power={6} cells={7} "
        "general={8} cards={9}",
        kind, number, static_cast<int>(won), seconds, (Now() - startTime_) / 60, arrow, power, record->Lattice(),
        record->CurrGeneralLevel(), record->CardLevel());
}

void Bot::GiveUp(std::string_view why) const {
    std::string reachable;
    for (const std::string& path : player_.Tappable()) reachable += ' ' + path;
    throw PlayError(Format("stuck at stage {0} after {1}; within reach:{2}", Stage(), why,
                           reachable.empty() ? " nothing" : reachable));
}

}  // namespace playtest
