#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Starts the game in a running engine. Throws a ContentError for content that the game cannot start with.
void BootGame(std::string_view sceneName = "Main");

/// Loads all content in a running engine that has not booted the game, and returns what is wrong with it, one line
/// for each problem. It does not touch the save file.
std::vector<std::string> CheckContent();
