#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

#include "engine/core/Ref.h"

namespace engine {

class Component;

/// What a routine can `co_await`. Each waits at least until the next step, except EndOfFrame.
struct Seconds {
    float seconds;
};
struct RealSeconds {
    float seconds;
};
struct NextFrame {};
/// After the late callbacks of this step.
struct EndOfFrame {};

/// The result type of a coroutine that Component::StartRoutine runs. Take parameters by value, and do not make a
/// capturing lambda a routine: neither a reference nor a capture survives the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        enum class Wait { GameTime, RealTime, EndOfFrame };

        // Without a constructor, the members below would be initialised from the routine's arguments.
        promise_type() = default;

        Routine get_return_object() { return Routine{Frame::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
        std::suspend_always await_transform(Seconds wait);
        std::suspend_always await_transform(RealSeconds wait);
        std::suspend_always await_transform(NextFrame) { return await_transform(RealSeconds{0}); }
        std::suspend_always await_transform(EndOfFrame);

        Wait wait = Wait::RealTime;
        double wakeTime = 0;
        std::int64_t suspendedFrame = 0;
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    ~Routine() {
        if (frame_) frame_.destroy();
    }

private:
    friend class RunningRoutine;
    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

class RunningRoutine;

/// A started routine. True until it ends or is stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RunningRoutine> routine) : routine_(routine) {}

    explicit operator bool() const { return routine_.Get() != nullptr; }
    void Stop();

private:
    Ref<RunningRoutine> routine_;
};

/// The scheduler behind Component::StartRoutine.
namespace Routines {

RoutineHandle Start(Component& owner, Routine routine);
void StopAll(const Component& owner);
void ResumeDue();
void ResumeAtEndOfFrame();

}  // namespace Routines
}  // namespace engine
