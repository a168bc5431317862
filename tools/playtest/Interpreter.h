#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace playtest {

class Player;

/// Carries out one command, and returns its answer: "ok", "ok JSON" or "error WHY". See docs/playtest.md.
std::string Execute(Player& player, std::string_view line);

/// Answers every command of the input with one flushed line; blank lines and those that begin with '#' are skipped.
/// False when any answer was an error.
bool ExecuteAll(Player& player, std::istream& input, std::ostream& output);

}  // namespace playtest
