/*
 * Keeps the program's settings in one Program record per run, which the Application and Screen
 * functions share. A request to quit only sets a flag, for others to poll through IsQuitRequested.
 */
#include "engine/core/Application.h"

#include <algorithm>

#include "engine/core/RunState.h"

namespace engine {
namespace {

struct Program {
    std::string saveDir;
    bool quitRequested = false;
    int targetFrameRate = 60;
    int width = 1;
    int height = 1;
};

}  // namespace

std::string_view Application::Version() {
    return TARNWICK_VERSION;
}
const std::string& Application::SaveDir() {
    return PerRun<Program>().saveDir;
}
void Application::SetSaveDir(std::string folder) {
    PerRun<Program>().saveDir = std::move(folder);
}
void Application::RequestQuit() {
    PerRun<Program>().quitRequested = true;
}
bool Application::IsQuitRequested() {
    return PerRun<Program>().quitRequested;
}
int Application::TargetFrameRate() {
    return PerRun<Program>().targetFrameRate;
}
void Application::SetTargetFrameRate(int framesPerSecond) {
    // A rate of 0 or less becomes 1, so readers may divide by it.
    PerRun<Program>().targetFrameRate = std::max(framesPerSecond, 1);
}

int Screen::Width() {
    return PerRun<Program>().width;
}
int Screen::Height() {
    return PerRun<Program>().height;
}

void Screen::SetSize(int width, int height) {
    // Neither side falls below 1, so the ratio of the two stays finite.
    PerRun<Program>().width = std::max(width, 1);
    PerRun<Program>().height = std::max(height, 1);
}

}  // namespace engine
