#pragma once

#include <random>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace playtest {

class Player;

enum class BotStyle {
    /// Watches no video and leaves the special challenges alone.
    Careful,
    /// Also takes the video offers and the special challenges.
    Videos,
};

/// Of one run. The tutorial's battle and the special challenges count as battles too.
struct BotReport {
    int stage = 0;
    int battles = 0;
    int defeats = 0;
    double minutes = 0;
    double longestBattle = 0;  ///< In seconds.
};

/// Plays the game as a sensible person would. It reads what the screen shows from the game's state, but it acts by
/// touch alone, and it never pays money. Each battle leaves a line in the log that begins with "Bot battle".
class Bot {
public:
    Bot(Player& player, BotStyle style);

    /// Plays until the home screen offers that stage. Throws a PlayError that says what is on the screen when ten
    /// minutes bring neither a purchase nor a battle, or when a stage stays unbeaten for hundreds of them.
    BotReport PlayTo(int stage);

private:
    // Screens and battles (Bot.cpp)
    void Move();
    void Look();
    bool IsAtHome() const;
    const std::string* FindControl(std::string_view tail) const;
    /// These are false when the control was not within reach at the last Look.
    bool Tap(std::string_view tail);
    bool TapAny(std::span<const char* const> tails);
    /// Tries a control once between two battles, so that a refusal cannot hold the bot.
    bool TapOnce(std::string_view tail);
    bool IsFirstTry(std::string_view what) { return tried_.emplace(what).second; }
    bool AnswerWindow();
    bool WantsWhatGetBtnGives() const;
    bool TakeVideoOffer();
    void WatchVideo();
    void StopArrow();
    void WatchBattle();
    [[noreturn]] void GiveUp(std::string_view why) const;

    // The home screen (Bot.Home.cpp). Each is true when it has made a move.
    bool PrepareArmy();
    bool Merge();
    bool Spend();
    bool SellWeakest();
    bool VisitWindows();
    bool TakeBoosts();
    bool EnterChallenge();

    Player& player_;
    BotStyle style_;
    /// The bot's own, so that its unsteady hand draws nothing from the game's stream.
    std::mt19937_64 dice_;
    std::vector<std::string> controls_;
    std::set<std::string, std::less<>> tried_;
    BotReport report_;
    double startTime_ = 0;
    double lastProgressTime_ = 0;
    int defeatsInARow_ = 0;
    /// A lost challenge is left alone until this stage.
    int nextChallengeStage_ = 0;
};

}  // namespace playtest
