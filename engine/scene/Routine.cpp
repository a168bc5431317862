/*
 * Runs coroutines piece by piece on behalf of components. A co_await records in the promise which
 * clock or moment to wait for, and the two resume passes continue the routines that are due. The
 * list of started routines belongs to the run; entries leave it only at the end of a pass, once
 * finished or stopped.
 */
#include "engine/scene/Routine.h"

#include <memory>
#include <vector>

#include "engine/core/RunState.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

/// Keeps a wait such as 0.1f, which is a hair more than six steps, from taking a seventh.
constexpr double kTolerance = 1e-5;

using Wait = Routine::promise_type::Wait;

}  // namespace

/// A routine that has been started. Stopping only marks it, because it may be the one that is running.
class RunningRoutine final : public Object {
public:
    RunningRoutine(Component& owner, Routine routine) : owner_(owner.GetHandle()), routine_(std::move(routine)) {
        // SceneGraph reads this flag to decide whether there are routines to stop when the
        // component falls asleep.
        owner.hasRoutines_ = true;
    }

    bool BelongsTo(const Component& owner) const { return owner_ == owner.GetHandle(); }
    void Stop() { Expire(); }

    bool IsDue(bool atEndOfFrame) const {
        const auto& state = routine_.frame_.promise();
        if (!IsAlive() || atEndOfFrame != (state.wait == Wait::EndOfFrame)) return false;
        if (atEndOfFrame) return true;
        const double now = state.wait == Wait::GameTime ? Time::Now() : Time::RealNow();
        // The frame test makes a zero wait last: suspended in frame 7, it is due from frame 8 on.
        return Time::Frame() > state.suspendedFrame && now >= state.wakeTime - kTolerance;
    }

    void Resume() {
        RunGuarded([this] { routine_.frame_.resume(); });
        // final_suspend keeps the finished frame, so done() can still be asked; ~Routine destroys
        // it once the entry is erased.
        if (routine_.frame_.done()) Stop();
    }

private:
    Handle owner_;
    Routine routine_;
};

namespace {

struct Schedule {
    std::vector<std::unique_ptr<RunningRoutine>> routines;
};

void Resume(bool atEndOfFrame) {
    auto& routines = PerRun<Schedule>().routines;
    // A routine started during the pass has already run up to its first wait, so the count
    // excludes it. Indexing survives the growth of the list.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i)
        if (routines[i]->IsDue(atEndOfFrame)) routines[i]->Resume();
    std::erase_if(routines, [](const auto& routine) { return !routine->IsAlive(); });
}

}  // namespace

std::suspend_always Routine::promise_type::await_transform(Seconds delay) {
    wait = Wait::GameTime;
    wakeTime = Time::Now() + delay.seconds;
    suspendedFrame = Time::Frame();
    return {};
}

std::suspend_always Routine::promise_type::await_transform(RealSeconds delay) {
    wait = Wait::RealTime;
    wakeTime = Time::RealNow() + delay.seconds;
    suspendedFrame = Time::Frame();
    return {};
}

std::suspend_always Routine::promise_type::await_transform(EndOfFrame) {
    // No time or frame is noted, so the routine can continue at the end of this same step.
    wait = Wait::EndOfFrame;
    return {};
}

void RoutineHandle::Stop() {
    if (routine_) routine_->Stop();
}

RoutineHandle Routines::Start(Component& owner, Routine routine) {
    // A refused routine is destroyed without running any of its body, because initial_suspend
    // holds it at the start.
    if (!owner.IsAlive() || !owner.Owner()->IsActiveInHierarchy()) return {};
    auto& routines = PerRun<Schedule>().routines;
    RunningRoutine* started = routines.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine))).get();
    started->Resume();
    return RoutineHandle{started};
}

void Routines::StopAll(const Component& owner) {
    for (const auto& routine : PerRun<Schedule>().routines)
        if (routine->BelongsTo(owner)) routine->Stop();
}

void Routines::ResumeDue() {
    Resume(false);
}
void Routines::ResumeAtEndOfFrame() {
    Resume(true);
}

}  // namespace engine
