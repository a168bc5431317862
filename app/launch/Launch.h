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

/// Runs a program's body. An error that escapes it becomes one line on standard error and the exit status 1.
int RunReportingErrors(std::string_view program, const std::function<int()>& body);

}  // namespace app
