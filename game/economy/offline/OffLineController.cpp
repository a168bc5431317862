/*
 * Measures how long the player was away and offers coins for it. Pausing or quitting saves the
 * current time; starting or resuming sets a short timer, after which ProcessOfflineReward compares
 * the saved time with the clock and opens the window if the absence and the reward are large
 * enough. The saved time is not touched by the check itself: it moves on when the game is left
 * again or when the window promises its coins.
 */
#include "game/economy/offline/OffLineController.h"

#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/storage/UnbiasedClock.h"
#include "game/economy/offline/UITipsOfflineRewordWindow.h"
#include "game/foundation/save/Sav.h"
#include "game/screens/gold/GoldBoxItem.h"

namespace zubgame::art {
namespace {

constexpr float kCheckAfterStart = 0.2f;
constexpr float kCheckAfterResume = 0.02f;
constexpr double kShortestAbsence = 60;
constexpr std::uint64_t kSmallestReward = 100;

/// A saved date is its ticks in the low 62 bits, and this mark for UTC above them.
constexpr std::int64_t kUtcMark = std::int64_t{1} << 62;
constexpr std::int64_t kTicksMask = kUtcMark - 1;

}  // namespace

REGISTER_COMPONENT(OffLineController);

void OffLineController::Describe(Fields& fields) {
    fields.Required("goldIcon", goldIcon);
    fields.Required("windowParent", windowParent_);
}

void OffLineController::MyAwake() {
    StartInitTimer(kCheckAfterStart);
}

void OffLineController::StartInitTimer(float delay) {
    // Killing the old timer first keeps a single check pending, even when a resume follows closely
    // on the start.
    StopInitTimer();
    _initTimer = After(delay, [this] { ProcessOfflineReward(); });
}

void OffLineController::StopInitTimer() {
    _initTimer.Kill();
}

void OffLineController::HandleApplicationPause(bool paused) {
    if (!paused) return StartInitTimer(kCheckAfterResume);
    // A check that is still waiting must not run after the leave time has been renewed, or the
    // absence before it would be measured as almost nothing.
    StopInitTimer();
    // The absence on offer has not been paid yet, so it goes on.
    if (IsWindowShown()) return Log::Info("Save the time no");
    Log::Info("Save the time: {0}", UnbiasedClock::UtcNow().ToString());
    SaveLeaveTime();
}

void OffLineController::HandleApplicationQuit() {
    if (!IsWindowShown()) SaveLeaveTime();
}

bool OffLineController::IsWindowShown() const {
    return offLineUIObj && offLineUIObj->IsActive();
}

void OffLineController::SaveLeaveTime() {
    // The developer panel has just wiped the save, and the next player has not been away.
    if (!Sav::Has(SaveDataEnum::kStage)) return;
    // The mark sits above the ticks, so a saved date is never 0 and cannot be mistaken for a
    // missing one.
    Sav::Set(offLineTimer, UnbiasedClock::UtcNow().ticks | kUtcMark);
    Sav::Flush();
}

void OffLineController::ProcessOfflineReward() {
    const DateTime now = UnbiasedClock::UtcNow();
    const auto saved = Sav::Get<std::int64_t>(offLineTimer, 0);
    // Without a saved date the span is 0 and nothing is offered. Otherwise the mask takes the mark
    // off again, leaving bare ticks that can be compared with the clock.
    const DateTime then = saved == 0 ? now : DateTime{saved & kTicksMask};
    const double span = now.SecondsSince(then);
    Log::Info("Offline: {0} vs {1} {2} {3}", then.ToString(), now.ToString(), UnbiasedClock::IsUsingSystemTime(),
              UnbiasedClock::OffsetSeconds());
    Log::Info("span: {0}", span);
    // A negative span, from a clock that now reads earlier than the saved date, ends here too.
    if (span < kShortestAbsence) return;

    const auto seconds = SaturatingCast<std::int64_t>(span);
    const std::uint64_t coins = UITipsOfflineRewordWindow::CalculateReword(seconds);
    if (coins < kSmallestReward) return Log::Info("Offline: none is better than few. {0}", coins);
    if (!PrepareWindow()) return;
    // The window may still be open from an earlier check. Its leave time was not renewed then, so
    // Init gets the longer absence and shows a larger or equal reward.
    offLineUIObj->SetActive(true);
    offLineUI->Init(seconds);
}

bool OffLineController::PrepareWindow() {
    // The window is built once and then reused, so its state has to be reset by its own Close.
    if (offLineUIObj) return true;
    const Template window = Template::Load("UI/UITipsOfflineRewordWindow");
    if (!window) {
        Log::Error("zubgame.art.UITipsOfflineRewordWindow未找到");
        return false;
    }
    offLineUIObj = window.Instantiate(windowParent_);
    offLineUI = offLineUIObj->RequireComponent<UITipsOfflineRewordWindow>();
    return true;
}

void OffLineController::ShowCollectCoins(Vec3 /*unusedPoint*/, std::function<void()> callback) {
    const Camera* camera = Camera::Main();
    const std::optional<RayHit> hit = Physics::CastRay(camera->ScreenRay(camera->PixelRect().Center()));
    // The callback settles the promised coins, so it must run on this path as well.
    if (!hit) return callback();
    Owner()->RequireComponent<GoldBoxItem>()->ShowGolds(hit->point, goldIcon, std::move(callback));
}

}  // namespace zubgame::art
