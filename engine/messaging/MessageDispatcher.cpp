/*
 * Keeps a list of handlers for each message type and a queue of changes to these lists. Send calls
 * the handlers directly, while ordinary subscriptions and removals wait for ApplyPending, so no
 * list shrinks while Send walks it.
 */
#include "engine/messaging/MessageDispatcher.h"

#include <algorithm>
#include <deque>
#include <map>
#include <vector>

#include "engine/core/RunState.h"

namespace engine::MessageDispatcher {
namespace {

/// A deque, so that an immediate subscription does not move the handler that is running.
using Handlers = std::deque<MessageHandler>;

// The pointer stays good while the change waits, because map entries do not move and no type is
// erased from byType.
struct Change {
    Handlers* handlers;
    MessageHandler handler;
    bool add;
};

struct Registrations {
    std::map<std::string, Handlers, std::less<>> byType;
    std::vector<Change> pending;
};

Handlers& HandlersOf(std::string_view type) {
    return PerRun<Registrations>().byType[std::string(type)];
}

}  // namespace

void Send(const Message& message) {
    const auto& byType = PerRun<Registrations>().byType;
    const auto found = byType.find(message.type);
    if (found == byType.end()) return;
    const Handlers& handlers = found->second;
    // With the count taken first, a handler subscribed during this message is not called for it.
    // IsAlive is asked right before each call, as an earlier handler may have destroyed a later
    // one's owner.
    for (std::size_t i = 0, count = handlers.size(); i < count; ++i)
        if (handlers[i].IsAlive()) RunGuarded([&] { handlers[i](message); });
}

void Subscribe(std::string_view type, MessageHandler handler, bool immediate) {
    if (immediate)
        HandlersOf(type).push_back(std::move(handler));
    else
        PerRun<Registrations>().pending.push_back({&HandlersOf(type), std::move(handler), true});
}

void Unsubscribe(std::string_view type, MessageHandler handler) {
    PerRun<Registrations>().pending.push_back({&HandlersOf(type), std::move(handler), false});
}

void ApplyPending() {
    auto& [byType, pending] = PerRun<Registrations>();
    if (pending.empty()) return;
    // Order matters: subscribing and then unsubscribing in one step leaves nothing, while the
    // reverse moves a registered handler to the end.
    for (auto& [handlers, handler, add] : pending) {
        if (!handler.IsAlive()) continue;
        if (add)
            handlers->push_back(std::move(handler));
        else if (const auto found = std::ranges::find(*handlers, handler); found != handlers->end())
            handlers->erase(found);
    }
    pending.clear();
    // Dead handlers are swept only in a step that has changes; until then Send passes over them.
    for (auto& [type, handlers] : byType)
        std::erase_if(handlers, [](const auto& handler) { return !handler.IsAlive(); });
}

}  // namespace engine::MessageDispatcher
