/*
 * Sets up the global state of a run, drives the subsystems through each step in a fixed order, and
 * tears the run down again. Step covers one frame, within which physics runs at its own step
 * length, as often as the accumulated time allows. Pausing and quitting don't stop the loop here;
 * they are passed to the components through the scene graph.
 */
#include "engine/scene/Engine.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/messaging/MessageDispatcher.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneGraph.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiEvents.h"

namespace engine {

Engine::Engine(const EngineOptions& options) {
    // State that was touched outside any run must not leak into this one.
    detail::EndRun();
    Log::Reset();
    Resources::SetFolders(options.dataFolders);
    Application::SetSaveDir(options.saveDir);
    if (options.saveFolderLock) SaveFolderLock::Hold(*options.saveFolderLock);
    Screen::SetSize(options.width, options.height);
    Random::Stream() = RandomStream(options.seed);
    // Rounded down, so the simulated clock starts on a whole second.
    if (options.simulateDates) Dates::Simulate(DateTime::FromUnixSeconds(std::floor(Dates::UtcNow().UnixSeconds())));
}

Engine::~Engine() {
    // The scene goes first, while the per-run state that its components may use still exists.
    // Calls posted up to that point are dropped last.
    SceneGraph::Get().DestroyEverything();
    detail::EndRun();
    MainThread::DiscardPosted();
}

void Engine::Step() {
    SceneGraph& scene = SceneGraph::Get();
    Time::BeginStep();
    Input::BeginStep();
    Canvas::FitAll();
    UiEvents::Dispatch();

    MainThread::RunPosted();
    MessageDispatcher::ApplyPending();
    scene.RunFirstFrames();
    StepPhysics();
    scene.RunFrames();
    Routines::ResumeDue();
    Tweens::Advance();
    Animator::StepAll();

    // After frames, routines, tweens and animators, so that late frames see where these have moved
    // things. TrailRenderer records its path here.
    scene.RunLateFrames();
    Routines::ResumeAtEndOfFrame();
    Layout::ArrangeChanged();

    scene.FinishStep();
}

void Engine::StepPhysics() {
    // The remainder carries over to the next step. If the delta were 0.5 and a physics step 0.2,
    // two would run and leave 0.1.
    for (physicsLag_ += Time::Delta(); physicsLag_ >= Time::kPhysicsStep; physicsLag_ -= Time::kPhysicsStep) {
        SceneGraph::Get().RunPhysicsSteps();
        Physics::Step();
    }
}

void Engine::Advance(double seconds) {
    // Rounds to the nearest step: at 60 per second, 0.99 s is 59.4 and runs 59 steps. A request to
    // quit takes effect before the next one.
    const auto steps = std::llround(seconds * Time::kStepsPerSecond);
    for (long long step = 0; step < steps && !Application::IsQuitRequested(); ++step) Step();
}

void Engine::SetPaused(bool paused) {
    if (paused != std::exchange(paused_, paused)) SceneGraph::Get().NotifyPause(paused);
}

void Engine::Quit() {
    if (!std::exchange(quit_, true)) SceneGraph::Get().NotifyQuit();
}

}  // namespace engine
