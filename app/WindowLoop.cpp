#include "app/WindowLoop.h"

#include <atomic>
#include <csignal>
#include <thread>

#include "app/FramePacer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Application.h"
#include "engine/input/WindowInput.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Engine.h"

namespace app {
namespace {

using namespace engine;
using Clock = FramePacer::Clock;

/// How long a minimised game may take to notice a signal.
constexpr int kAwayPollMilliseconds = 200;

std::atomic<bool> quitSignalled = false;

}  // namespace

void CatchQuitSignals() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { quitSignalled = true; });
}

void RunWindowLoop(Engine& engine, Graphics& graphics) {
    WindowInput window(graphics);
    AudioOutput audio;
    FramePacer pacer(Clock::now());

    while (!window.IsClosed() && !quitSignalled && !Application::IsQuitRequested()) {
        window.Poll(window.IsAway() ? kAwayPollMilliseconds : 0);
        if (window.IsAway() != engine.IsPaused()) {
            engine.SetPaused(window.IsAway());
            audio.SetPaused(window.IsAway());
            pacer = FramePacer(Clock::now());
        }
        if (engine.IsPaused()) continue;

        for (int due = pacer.TakeDueSteps(Clock::now()); due > 0 && !Application::IsQuitRequested(); --due)
            engine.Step();
        window.ShowCursorAsAsked();
        audio.Update();
        graphics.DrawFrame();
        graphics.Present();
        std::this_thread::sleep_until(pacer.NextFrame(Application::TargetFrameRate()));
    }
    // A paused game has saved already. Saving again would wipe out the time for which the player has been away.
    if (!engine.IsPaused()) engine.Quit();
}

}  // namespace app
