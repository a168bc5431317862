#pragma once

#include <string>
#include <string_view>

/// What the game may ask of the program that runs it.
namespace engine::Application {

std::string_view Version();
/// The folder for the save file and everything else that is written.
const std::string& SaveDir();
void SetSaveDir(std::string folder);

/// The program quits properly after this step.
void RequestQuit();
bool IsQuitRequested();

/// Frames drawn per second at most. The game's step does not depend on it.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

}  // namespace engine::Application

/// The picture's size in pixels. Screen points count from the bottom left.
namespace engine::Screen {

int Width();
int Height();
void SetSize(int width, int height);

}  // namespace engine::Screen
