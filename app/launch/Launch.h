#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/launch/LaunchOptions.h"
#include "engine/scene/Engine.h"

// The steps of a start that the game and playtest share.
namespace app {

class SaveFolder;

/// Finds the shipped content beside the program, whatever the working directory. Throws a ContentError for a data
/// folder that does not exist.
engine::EngineOptions MakeEngineOptions(const LaunchOptions& options, const SaveFolder& saveFolder);

/// Loads all the content in a run of its own, which leaves nothing behind for the game's, and returns what is wrong
/// with it: what `--check-data` lists.
std::vector<std::string> FindContentProblems(const engine::EngineOptions& options);
/// The game does not start on content that the check finds fault with: it throws a ContentError in the check's words,
/// before anything of the game has run or been drawn.
void RefuseFaultyContent(const engine::EngineOptions& options);

/// Installs the outside services and boots the game in the running engine.
void StartGame(const LaunchOptions& options);

/// Runs a program's body. An error that escapes it becomes one line on standard error and the exit status 1. With
/// `alsoOnDesktop`, the same words come in a message box of the desktop too, when there is one and the run is not
/// unattended: a person who started the game from a launcher sees no standard error.
int RunReportingErrors(std::string_view program, const std::function<int()>& body, bool alsoOnDesktop = false);

/// A start error as the desktop's box shows it: one problem a line, as the check lists them, beginning with a capital
/// unless it begins with a file's name.
std::string WordsForTheBox(std::string_view error);

/// Whether TARNWICK_UNATTENDED or CI is set to anything but the empty text. Scripts, tests and CI have a display at
/// times, but nobody to close a message box: they would wait on it for ever.
bool IsUnattended();

}  // namespace app
