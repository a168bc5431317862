/*
 * Lets the game report level progress, purchases and named events to a usage service, whatever
 * implementation is installed.
 */
#pragma once

#include <optional>
#include <string_view>

namespace device {

/// The service that counts what players do.
class UsageAnalytics {
public:
    virtual ~UsageAnalytics() = default;

    virtual void Start(std::string_view appKey, std::string_view channel) = 0;
    // The label is optional: nullopt means that the event has none, which an implementation can
    // tell from an empty label.
    virtual void Event(std::string_view eventId, std::optional<std::string_view> label) = 0;
    virtual void StartLevel(std::string_view level) = 0;
    virtual void FailLevel(std::string_view level) = 0;
    virtual void FinishLevel(std::string_view level) = 0;
    virtual void SetUserLevel(int level) = 0;
    virtual void Buy(std::string_view item, int amount, double price) = 0;
    virtual void Pay(double cash, int source, double coin) = 0;
};

}  // namespace device
