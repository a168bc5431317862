#pragma once

#include <functional>
#include <string_view>

#include "app/launch/LaunchOptions.h"
#include "engine/scene/Engine.h"

// The steps of a start that the game and playtest share.
namespace app {

class SaveFolder;

/// Finds the shipped content beside the program, whatever the working directory. Throws a ContentError for a data
/// folder that does not exist.
engine::EngineOptions MakeEngineOptions(const LaunchOptions& options, const SaveFolder& saveFolder);

/// Installs the outside services and boots the game in the running engine.
void StartGame(const LaunchOptions& options);

/// Runs a program's body. An error that escapes it becomes one line on standard error and the exit status 1. With
/// `alsoOnDesktop`, the same words come in a message box of the desktop too, when there is one and the run is not
/// unattended: a person who started the game from a launcher sees no standard error.
int RunReportingErrors(std::string_view program, const std::function<int()>& body, bool alsoOnDesktop = false);

/// Whether TARNWICK_UNATTENDED or CI is set to anything but the empty text. Scripts, tests and CI have a display at
/// times, but nobody to close a message box: they would wait on it for ever.
bool IsUnattended();

}  // namespace app
