#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace engine {

/// Slot plus generation. The default one is never alive.
struct Handle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool IsAlive() const { return generation != 0 && generations[slot] == generation; }
    bool operator==(const Handle&) const = default;

private:
    friend class Object;
    static constinit inline std::vector<std::uint32_t> generations;
};

/// Anything that a Ref can point to, and that can own tweens, delayed calls and subscriptions.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    Handle GetHandle() const { return handle_; }
    /// False for a scene thing that has been destroyed but whose memory lasts to the end of the step.
    bool IsAlive() const { return handle_.IsAlive(); }

protected:
    /// Makes every Ref to this object false.
    void Expire();

private:
    Handle handle_;
};

/// Thrown by `->` on an empty or expired Ref. It is a programming error: the engine logs it as one, abandons the
/// callback in which it happened and carries on.
class DeadReference : public std::logic_error {
public:
    using logic_error::logic_error;
};

namespace detail {
[[noreturn]] void ThrowDeadReference(const char* where);
void ReportDeadReference(const DeadReference& error);
}  // namespace detail

/// Runs a callback on the game's behalf.
template <class Callback>
void RunGuarded(Callback&& callback) {
    try {
        callback();
    } catch (const DeadReference& error) {
        detail::ReportDeadReference(error);
    }
}

/// The only way to keep hold of a scene thing: cheap to copy, and null once the target is destroyed. It converts to
/// and from a plain pointer, which is what functions take and return. `T` may be incomplete.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), handle_(target ? target->GetHandle() : Handle{}) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return handle_.IsAlive() ? target_ : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!handle_.IsAlive()) [[unlikely]]
            detail::ThrowDeadReference(__PRETTY_FUNCTION__);
        return target_;
    }

private:
    T* target_ = nullptr;
    Handle handle_;
};

}  // namespace engine
