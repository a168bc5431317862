#pragma once

#include <any>
#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"

namespace engine {

/// A type and one data object. Text data is always a std::string.
struct Message {
    std::string_view type;
    std::any data;

    /// Null when the data is of another type.
    template <class T>
    const T* As() const {
        return std::any_cast<T>(&data);
    }
    /// Whether the data is this text.
    bool Is(std::string_view text) const { return As<std::string>() && *As<std::string>() == text; }
};

/// An object and one of its methods, as in `{this, &MainWindow::HandleMessage}`. It ends with the object.
class MessageHandler {
public:
    template <class Owner, class Base>
    MessageHandler(Owner* owner, void (Base::*method)(const Message&))
        : owner_(owner->GetHandle()), call_([owner, method](const Message& message) { (owner->*method)(message); }) {
        static_assert(sizeof method <= sizeof method_);
        std::memcpy(method_.data(), &method, sizeof method);
    }

    bool IsAlive() const { return owner_.IsAlive(); }
    void operator()(const Message& message) const { call_(message); }
    bool operator==(const MessageHandler& other) const { return owner_ == other.owner_ && method_ == other.method_; }

private:
    Handle owner_;
    std::array<char, 2 * sizeof(void*)> method_{};
    std::function<void(const Message&)> call_;
};

/// Delivers messages at once, to the handlers of their type in the order of registration.
namespace MessageDispatcher {

void Send(const Message& message);
/// Takes effect at the start of the next step, unless `immediate`.
void Subscribe(std::string_view type, MessageHandler handler, bool immediate = false);
/// Removes one equal registration at the start of the next step.
void Unsubscribe(std::string_view type, MessageHandler handler);

/// Called by the frame loop.
void ApplyPending();

}  // namespace MessageDispatcher
}  // namespace engine
