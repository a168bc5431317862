#pragma once

namespace engine {
class Engine;
class Graphics;
}  // namespace engine

namespace app {

/// From now on SIGINT, SIGTERM and SIGHUP end the window loop properly instead of killing the process.
void CatchQuitSignals();

/// Plays the running game in the window, with sound, until the window is closed, the game asks to quit or a signal
/// arrives. While the window is minimised the game is paused and nothing is drawn.
void RunWindowLoop(engine::Engine& engine, engine::Graphics& graphics);

}  // namespace app
