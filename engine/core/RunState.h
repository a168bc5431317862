#pragma once

#include <utility>

// A run is the life of one Engine. Whatever would be a mutable static lives in one of the two forms below, so that
// the game can be torn down and booted again in one process. Both are for the main thread only.
namespace engine {

namespace detail {
void AtEndOfRun(void (*release)(void*), void* state);
/// Releases in the reverse order of first use.
void EndRun();
}  // namespace detail

/// The run's one `T`: made on first use, and destroyed at the end of the run, after the scene.
template <class T>
T& PerRun() {
    static T* state = nullptr;
    if (!state) [[unlikely]] {
        state = new T();
        detail::AtEndOfRun([](void*) { delete std::exchange(state, nullptr); }, nullptr);
    }
    return *state;
}

/// A static variable that goes back to its initial value at the end of a run.
///     static inline RunStatic<bool> LowPowerToggle{true};
template <class T>
class RunStatic {
public:
    RunStatic() : RunStatic(T{}) {}
    explicit RunStatic(T initial) : initial_(initial), value_(std::move(initial)) {}
    RunStatic(const RunStatic&) = delete;

    RunStatic& operator=(T value) {
        **this = std::move(value);
        return *this;
    }
    operator const T&() const { return value_; }
    T* operator->() { return &**this; }
    T& operator*() {
        if (!std::exchange(touched_, true)) detail::AtEndOfRun(&Reset, this);
        return value_;
    }

private:
    static void Reset(void* state) {
        auto* self = static_cast<RunStatic*>(state);
        self->value_ = self->initial_;
        self->touched_ = false;
    }

    T initial_;
    T value_;
    bool touched_ = false;
};

}  // namespace engine
