/*
 * Forwards each call to the device's usage analytics, or drops it where there is none. Every
 * function asks Service() afresh and tests for null, so callers need no platform check of their
 * own.
 */
#include "game/services/analytics/UmengAnalysis.h"

#include <string>

#include "device/Device.h"
#include "device/UsageAnalytics.h"

namespace UmengAnalysis {

namespace {

/// Null on a desktop.
device::UsageAnalytics* Service() {
    // The pointer is only lent: the device keeps ownership, so it must not be deleted.
    return device::IsPhone() ? device::Current().analytics.get() : nullptr;
}

// Start, failure and finish share this name, so that they refer to the same level: 7 gives
// "Level_7".
std::string LevelName(int level) {
    return "Level_" + std::to_string(level);
}

}  // namespace

void Initialize(std::string_view appKey, std::string_view channel) {
    if (auto* service = Service()) service->Start(appKey, channel);
}

void Event(std::string_view eventId) {
    // Says that there is no label at all, which is not the same as an empty one.
    if (auto* service = Service()) service->Event(eventId, std::nullopt);
}

void Event(std::string_view eventId, std::string_view label) {
    if (auto* service = Service()) service->Event(eventId, label);
}

void StartLevel(int level) {
    if (auto* service = Service()) service->StartLevel(LevelName(level));
}

void FailLevel(int level) {
    if (auto* service = Service()) service->FailLevel(LevelName(level));
}

void FinishLevel(int level) {
    if (auto* service = Service()) service->FinishLevel(LevelName(level));
}

void SetUserMaxLevel(int level) {
    // Sends the plain number, not the text from LevelName.
    if (auto* service = Service()) service->SetUserLevel(level);
}

void Buy(std::string_view item, int amount, double price) {
    if (auto* service = Service()) service->Buy(item, amount, price);
}

void Pay(double cash, int source, double coin) {
    if (auto* service = Service()) service->Pay(cash, source, coin);
}

}  // namespace UmengAnalysis
