#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/messaging/MessageDispatcher.h"
#include "game/foundation/Messages.h"

namespace zubdemo::vorn {

/// The game's message bus. A message reaches its handlers inside Send, in the order in which they subscribed.
///     EventUtil::Subscribe(Msg::kCoinChange, {this, &MainWindow::HandleCoinChange});
class EventUtil {
public:
    static void Send(std::string_view msgType) { engine::MessageDispatcher::Send({msgType, {}}); }
    /// Text of any kind travels as a std::string.
    template <class T>
    static void Send(std::string_view msgType, T data) {
        if constexpr (std::is_convertible_v<T, std::string_view>)
            engine::MessageDispatcher::Send({msgType, std::string(std::move(data))});
        else
            engine::MessageDispatcher::Send({msgType, std::move(data)});
    }

    /// Takes effect at the start of the next step, unless `rImmediate`.
    static void Subscribe(std::string_view msgType, engine::MessageHandler h, bool rImmediate = false) {
        engine::MessageDispatcher::Subscribe(msgType, std::move(h), rImmediate);
    }
    /// Takes effect at the start of the next step.
    static void Unsubscribe(std::string_view msgType, engine::MessageHandler h) {
        engine::MessageDispatcher::Unsubscribe(msgType, std::move(h));
    }
};

}  // namespace zubdemo::vorn

using zubdemo::vorn::EventUtil;
