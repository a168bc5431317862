#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

/// A list of listeners, each of which ends with its owner. A listener may connect, disconnect or destroy anything,
/// the signal included; one that is connected during an emission is first called by the next.
template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    ~Signal() { Clear(); }

    void Connect(const Object* owner, std::function<void(Args...)> listener) {
        std::erase_if(slots_, [](const auto& slot) { return !slot->owner.IsAlive(); });
        slots_.push_back(std::make_shared<Slot>(Slot{owner->GetHandle(), std::move(listener)}));
    }
    template <class Owner, class Base, class... Parameters>
    void Connect(Owner* owner, void (Base::*method)(Parameters...)) {
        Connect(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    /// Removes all of the owner's listeners.
    void Disconnect(const Object* owner) {
        for (const auto& slot : slots_)
            if (slot->owner == owner->GetHandle()) slot->owner = {};
    }
    void Clear() {
        for (const auto& slot : slots_) slot->owner = {};
        slots_.clear();
    }

    void Emit(Args... args) const {
        const auto slots = slots_;
        for (const auto& slot : slots)
            if (slot->owner.IsAlive()) RunGuarded([&] { slot->listener(args...); });
    }

private:
    struct Slot {
        Handle owner;
        std::function<void(Args...)> listener;
    };
    std::vector<std::shared_ptr<Slot>> slots_;
};

}  // namespace engine
