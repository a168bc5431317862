/*
 * Turns lines of text into actions on a Player and the results back into one-line answers. Execute
 * cuts off the first word, finds its handler in kCommands and passes on the trimmed rest, which
 * the handler checks with Expect, Word and the Parse functions. A handler reports trouble by
 * throwing a std::runtime_error, and Execute makes that an "error" answer, so a refused command
 * does not end the session. ExecuteAll repeats this over a stream with the same Player, so each
 * command meets the game as the one before left it.
 */
#include "tools/playtest/Interpreter.h"

#include <cmath>
#include <istream>
#include <map>
#include <ostream>

#include <nlohmann/json.hpp>

#include "device/standin/StandIns.h"
#include "engine/core/Format.h"
#include "engine/core/JsonNode.h"
#include "engine/core/Saturate.h"
#include "game/foundation/player/PlayerData.h"
#include "tools/playtest/Bot.h"
#include "tools/playtest/FollowHand.h"
#include "tools/playtest/Monkey.h"
#include "tools/playtest/Player.h"

namespace playtest {
namespace {

using namespace engine;

/// What follows "ok", if anything.
using Answer = std::optional<Json>;
/// Gets the rest of the line, so a single path, file or text may hold blanks.
using Command = Answer (*)(Player& player, std::string_view arguments);

constexpr std::string_view kBlanks = " \t";

// Unwraps a parsed value. The caller passes the original text as `found`, so that the error can
// quote what was typed.
template <class T>
T Expect(std::optional<T> parsed, std::string_view expected, std::string_view found) {
    if (!parsed) throw PlayError(Format("expected {0}, not \"{1}\"", expected, found));
    return *parsed;
}

// Refuses an empty argument, which is what SplitAt leaves when a command stands alone: "text"
// without a path is answered with "error expected a path".
std::string Word(std::string_view text, std::string_view expected) {
    if (text.empty()) throw PlayError(Format("expected {0}", expected));
    return std::string(text);
}

// Drops the character at `position` and trims both sides, so several blanks in a row part two
// arguments as one does. For npos the whole text goes left and the right side is empty, which
// leaves it to the parsers to report a missing argument. The results are views into `text` and
// must not outlive it.
std::pair<std::string_view, std::string_view> SplitAt(std::string_view text, std::size_t position) {
    if (position == text.npos) return {text, {}};
    return {Trim(text.substr(0, position)), Trim(text.substr(position + 1))};
}

double ParseSeconds(std::string_view text) {
    // An empty optional compares as less than any number, so this one test turns away both
    // unreadable text and negative numbers.
    const std::optional<double> seconds = ParseNumber<double>(text);
    return Expect(seconds >= 0 ? seconds : std::nullopt, "a number of seconds", text);
}

// The order of the attempts matters, because a path accepts any text that is not empty. "cell:12"
// gives Cell{12}, "cell:x" throws instead of passing for a path, "3, 4" gives the point (3, 4),
// and "a,b" stays whole as a path. Whether the cell or the object exists is checked later, when
// Player::Locate looks for it.
Place ParsePlace(std::string_view text) {
    if (constexpr std::string_view kCell = "cell:"; text.starts_with(kCell))
        return Cell{Expect(ParseNumber<int>(text.substr(kCell.size())), "cell:N", text)};
    const auto [left, right] = SplitAt(text, text.find(','));
    const std::optional<float> x = ParseNumber<float>(left), y = ParseNumber<float>(right);
    if (x && y) return Vec2{*x, *y};
    return Word(text, "a path, X,Y or cell:N");
}

std::optional<Key> ParseKey(std::string_view name) {
    if (name == "escape") return Key::Escape;
    if (name == "enter") return Key::Enter;
    if (name == "backspace") return Key::Backspace;
    return std::nullopt;
}

std::optional<BotStyle> ParseBotStyle(std::string_view name) {
    if (name == "careful") return BotStyle::Careful;
    if (name == "videos") return BotStyle::Videos;
    return std::nullopt;
}

Answer Wait(Player& player, std::string_view seconds) {
    player.Wait(ParseSeconds(seconds));
    return {};
}

// Splits at the last blank, because the path may hold blanks itself: "Big Panel/Close 5" waits for
// "Big Panel/Close" with 5 seconds.
Answer Until(Player& player, std::string_view arguments) {
    const auto [path, seconds] = SplitAt(arguments, arguments.find_last_of(kBlanks));
    player.Until(path, ParseSeconds(seconds));
    return {};
}

Answer Away(Player& player, std::string_view seconds) {
    player.Away(ParseSeconds(seconds));
    return {};
}

Answer Tap(Player& player, std::string_view place) {
    player.Tap(ParsePlace(place));
    return {};
}

Answer Follow(Player& player, std::string_view seconds) {
    if (!FollowHand(player, ParseSeconds(seconds))) throw PlayError("the tutorial's hand did not appear");
    return {};
}

Answer RunBot(Player& player, std::string_view arguments) {
    const auto [style, stage] = SplitAt(arguments, arguments.find_first_of(kBlanks));
    Bot bot(player, Expect(ParseBotStyle(style), "careful or videos", style));
    // "next" aims one past the current value, and the saturating sum stays at the largest int
    // instead of overflowing.
    const int goal = stage == "next" ? SaturatingAdd(PlayerData::Instance()->CurrUnlockGK(), 1)
                                     : Expect(ParseNumber<int>(stage), "a stage", stage);
    const BotReport report = bot.PlayTo(goal);
    // Rounds to one decimal for the answer: 12.34 becomes 123.4, then 123, then 12.3.
    const auto tenths = [](double value) { return std::round(value * 10) / 10; };
    return Json{{"stage", report.stage},
                {"battles", report.battles},
                {"defeats", report.defeats},
                {"minutes", tenths(report.minutes)},
                {"longest_battle", tenths(report.longestBattle)}};
}

// Splits at the first blank, so the target may be a path with blanks but the start may not. Both
// places are parsed before the drag begins, so a malformed one leaves the screen untouched.
Answer Drag(Player& player, std::string_view places) {
    const auto [from, to] = SplitAt(places, places.find_first_of(kBlanks));
    player.Drag(ParsePlace(from), ParsePlace(to));
    return {};
}

Answer RunMonkey(Player& player, std::string_view seconds) {
    Monkey(player).Play(ParseSeconds(seconds));
    return {};
}

Answer Type(Player& player, std::string_view text) {
    player.Type(Word(text, "a text"));
    return {};
}

Answer PressKey(Player& player, std::string_view name) {
    player.PressKey(Expect(ParseKey(name), "escape, enter or backspace", name));
    return {};
}

Answer Text(Player& player, std::string_view path) {
    return Json(player.Text(Word(path, "a path")));
}

Answer Active(Player& player, std::string_view path) {
    return Json(player.IsActive(Word(path, "a path")));
}

Answer Tappable(Player& player, std::string_view) {
    return Json(player.Tappable());
}

// Saved returns JSON text, which is parsed so that it is not sent as a quoted string. A key
// without a value answers "ok null", not an error.
Answer Get(Player& player, std::string_view key) {
    return Json::parse(player.Saved(Word(key, "a key")).value_or("null"));
}

Answer Ads(Player&, std::string_view mode) {
    device::StandIns().ads = Expect(device::ParseAdsMode(mode), "ready, empty or broken", mode);
    return {};
}

Answer Store(Player&, std::string_view mode) {
    device::StandIns().store = Expect(device::ParseStoreMode(mode), "working or broken", mode);
    return {};
}

Answer Shot(Player& player, std::string_view file) {
    player.Shot(Word(file, "a file name"));
    return {};
}

// The hash goes out as 16 hexadecimal digits in a string, since many JSON readers hold numbers as
// doubles and would lose the low bits of a 64-bit value. 255 is written as "00000000000000ff".
Answer ReportStats(Player& player, std::string_view) {
    const Stats stats = player.GetStats();
    return Json{{"frame", stats.frame},          {"units", stats.units},
                {"objects", stats.objects},      {"tweens", stats.tweens},
                {"errors", stats.errors},        {"state_hash", Format("{0:016x}", stats.stateHash)},
                {"draw_calls", stats.drawCalls}, {"triangles", stats.triangles}};
}

// A handler can be reached only through its entry here. Names must match exactly, including case.
const std::map<std::string_view, Command> kCommands{
    {"wait", Wait},     {"until", Until},      {"away", Away},   {"tap", Tap},       {"drag", Drag},
    {"type", Type},     {"key", PressKey},     {"text", Text},   {"active", Active}, {"tappable", Tappable},
    {"get", Get},       {"ads", Ads},          {"store", Store}, {"shot", Shot},     {"stats", ReportStats},
    {"follow", Follow}, {"monkey", RunMonkey}, {"bot", RunBot},
};

}  // namespace

std::string Execute(Player& player, std::string_view line) {
    line = Trim(line);
    const auto [name, arguments] = SplitAt(line, line.find_first_of(kBlanks));
    const auto command = kCommands.find(name);
    if (command == kCommands.end()) return Format("error there is no command \"{0}\"", name);
    try {
        const Answer answer = command->second(player, arguments);
        // An empty Answer gives a bare "ok", while an Answer that holds JSON null gives "ok null".
        // The indent of -1 keeps the JSON on one line, and the replace handler substitutes invalid
        // UTF-8, where the default would throw.
        return answer ? "ok " + answer->dump(-1, ' ', false, Json::error_handler_t::replace) : "ok";
    } catch (const std::runtime_error& error) {
        // Line breaks in the message would split one answer into several lines, and a reader that
        // counts a line per command would lose step.
        return "error " + ReplaceAll(error.what(), "\n", " ");
    }
}

bool ExecuteAll(Player& player, std::istream& input, std::ostream& output) {
    bool allWell = true;
    for (std::string line; std::getline(input, line);) {
        if (Trim(line).empty() || Trim(line).starts_with('#')) continue;
        const std::string answer = Execute(player, line);
        // The command has already run by now, so an earlier error affects the result but does not
        // stop later commands.
        allWell = allWell && answer.starts_with("ok");
        output << answer << std::endl;
    }
    return allWell;
}

}  // namespace playtest
