/*
 * Plays a game by stepping its Engine and feeding it touches, text and keys. Input methods find
 * the point with Locate, feed the event and then call Step, so the game has had some steps to
 * react when they return. The flag quit_ is shared by them: once it is set, Step does nothing and
 * methods that begin with RequireRunning throw. The simulated date is read from the save folder
 * before the game starts, and written back after waits and absences and on destruction.
 */
#include "tools/playtest/Player.h"

#include <chrono>
#include <fstream>
#include <sstream>

#include "app/launch/Launch.h"
#include "engine/core/Application.h"
#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/Saturate.h"
#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "engine/storage/Disk.h"
#include "engine/storage/SaveFolderLock.h"
#include "game/foundation/save/Sav.h"
#include "game/foundation/save/SaveCatalogue.h"

namespace playtest {
namespace {

using namespace engine;

constexpr int kFinger = 0;
/// The steps for which a finger rests after it has come down or moved.
constexpr int kRestSteps = 2;
/// The step in which the touch ends, the first one without it, and one for what that set going.
constexpr int kReactionSteps = 3;
constexpr int kSlideSteps = Time::kStepsPerSecond / 2;
// Begins with a slash because it is appended directly to the folder's path.
constexpr const char* kDateFile = "/simulated-date.txt";

// Rounds to the nearest step, so a span under half a step gives 0 and Wait then does not advance
// at all. SaturatingCast does the conversion because a plain cast of an out-of-range double is
// undefined.
std::int64_t StepsIn(double seconds) {
    return SaturatingCast<std::int64_t>(std::round(seconds * Time::kStepsPerSecond));
}

}  // namespace

Player::Player(const app::LaunchOptions& options, const std::vector<SaveValue>& presets)
    : saveFolder_(options.saveDir) {
    EngineOptions engineOptions = app::MakeEngineOptions(options, saveFolder_);
    const Rect screen = Letterbox(options.width, options.height);
    engineOptions.width = static_cast<int>(screen.width);
    engineOptions.height = static_cast<int>(screen.height);
    engineOptions.simulateDates = true;
    engine_ = std::make_unique<Engine>(engineOptions);
    // Comes before the presets are stored and the game starts, so that both already run on the
    // restored date.
    RestoreDate();

    if (!presets.empty()) {
        for (const SaveValue& preset : presets) SaveCatalogue::SetJson(preset.key, preset.json);
        Sav::Flush();
    }
    app::StartGame(options);
}

Player::~Player() {
    // Members are destroyed after this body, so the save folder is still there for KeepDate. By
    // reverse order of declaration engine_ then goes before graphics_, and saveFolder_ after both.
    KeepDate();
}

void Player::Wait(double seconds) {
    RequireRunning();
    Step(StepsIn(seconds));
    KeepDate();
}

void Player::Until(std::string_view path, double seconds) {
    if (!WaitFor([&] { return IsActive(path); }, seconds))
        throw PlayError(Format("{0} did not appear within {1} s", path, seconds));
}

bool Player::WaitFor(const std::function<bool()>& condition, double seconds) {
    RequireRunning();
    // Checked once before any step, so a condition that already holds costs no time, and 0 seconds
    // makes this a plain test. If the game quits meanwhile, the loop ends and the last result is
    // returned.
    bool holds = condition();
    for (std::int64_t left = StepsIn(seconds); !holds && left > 0 && !quit_; --left) {
        Step();
        holds = condition();
    }
    KeepDate();
    return holds;
}

void Player::Away(double seconds, double deviceTimeChange) {
    RequireRunning();
    Input::FeedCancel();
    engine_->SetPaused(true);
    Dates::Skip(seconds);
    Dates::ChangeDeviceTime(deviceTimeChange);
    // Written before the game resumes, so the file does not lag behind if the run ends soon after.
    KeepDate();
    engine_->SetPaused(false);
}

void Player::Quit() {
    // The flag is set before the engine is told, so a second call, such as the one at the end of
    // main after the game has quit by itself, does nothing.
    if (!std::exchange(quit_, true)) engine_->Quit();
}

void Player::Tap(const Place& place) {
    Press(place);
    Release();
}

void Player::Drag(const Place& from, const Place& to) {
    RequireRunning();
    // A goal that cannot be found must fail before the finger is down.
    const Vec2 goal = Locate(to);
    Press(from);
    // The point found before the press serves as the fallback for as long as Slide cannot locate
    // the goal.
    Slide(to, goal);
    Release();
}

void Player::Press(const Place& place) {
    RequireRunning();
    finger_ = Locate(place);
    Input::FeedTouchDown(kFinger, finger_);
    Step(kRestSteps);
}

void Player::MoveTo(const Place& place) {
    RequireRunning();
    Slide(place, Locate(place));
}

// Does not require a running game, so a Tap or Drag during which the game quits ends without a
// PlayError.
void Player::Release() {
    Input::FeedTouchUp(kFinger, finger_);
    Step(kReactionSteps);
}

void Player::Type(std::string_view text) {
    RequireRunning();
    Input::FeedText(text);
    Step(kReactionSteps);
}

void Player::PressKey(Key key) {
    RequireRunning();
    Input::FeedKey(key);
    Step(kReactionSteps);
}

void Player::Shot(const std::string& file) {
    if (!graphics_)
        graphics_ = std::make_unique<Graphics>(GraphicsOptions{"playtest", Screen::Width(), Screen::Height(), false});
    graphics_->SavePng(file);
}

void Player::Step(std::int64_t steps) {
    // A quit requested by the game is answered right after the step that raised it, and the
    // remaining steps are dropped.
    for (; steps > 0 && !quit_; --steps) {
        engine_->Step();
        if (Application::IsQuitRequested()) Quit();
    }
}

/// Picking something up moves the camera, and the goal with it; a player's finger follows.
void Player::Slide(const Place& to, Vec2 lastSeen) {
    const Vec2 from = finger_;
    // Each step interpolates from the fixed starting point to wherever the goal is now, so at step
    // kSlideSteps the factor is 1 and the finger has caught up even with a goal that moved. The
    // kRestSteps after that go on looking the goal up.
    for (int step = 1; step <= kSlideSteps + kRestSteps; ++step) {
        lastSeen = TryLocate(to).value_or(lastSeen);
        finger_ = Lerp(from, lastSeen, static_cast<float>(step) / kSlideSteps);
        Input::FeedTouchMove(kFinger, finger_);
        Step();
    }
}

std::optional<Vec2> Player::TryLocate(const Place& place) const {
    try {
        return Locate(place);
    } catch (const PlayError&) {
        return std::nullopt;
    }
}

void Player::RequireRunning() const {
    if (quit_) throw PlayError("the game has quit");
}

/// A run that was faster than life has left dates of the future in the save file. The next must not start before them.
void Player::RestoreDate() {
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    DateTime kept;
    std::istringstream(Disk().ReadFile(saveFolder_.Path() + kDateFile).value_or("")) >> kept.ticks;
    // The later date wins: a kept date ten days ahead is carried on from, while one of last week
    // gives way to the real clock.
    Dates::Simulate(std::max(kept.AddSeconds(0), DateTime::FromUnixSeconds(now.time_since_epoch().count())));
}

void Player::KeepDate() const {
    if (!SaveFolderLock::MayWrite()) return;
    std::ofstream(saveFolder_.Path() + kDateFile) << Dates::UtcNow().ticks << '\n';
}

}  // namespace playtest
