#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A date and time of day, without a zone: 100-nanosecond ticks since 0001-01-01 00:00.
struct DateTime {
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;

    std::int64_t ticks = 0;

    static DateTime FromUnixSeconds(double seconds);
    /// Reads what ToString writes.
    static std::optional<DateTime> Parse(std::string_view text);

    /// Stops at the years 1 and 9999.
    DateTime AddSeconds(double seconds) const;
    double SecondsSince(DateTime earlier) const;
    double UnixSeconds() const;
    /// Midnight at the start of this day.
    DateTime Date() const;
    /// "2026-03-14 09:26:53", whatever the locale.
    std::string ToString() const;
    auto operator<=>(const DateTime&) const = default;
};

/// The device's date. For one that ignores changes of the device's time, see UnbiasedClock.
namespace Dates {

DateTime UtcNow();
DateTime LocalNow();

/// From now on the date is `start` plus the real time that the steps add, so that a run can be faster than life.
void Simulate(DateTime utcStart);
bool IsSimulated();
/// Moves a simulated date on.
void Skip(double seconds);
/// Sets a simulated device's clock on by so much, or back as the player may: these dates move, UnbiasedClock does not.
void ChangeDeviceTime(double seconds);
/// What those changes add up to in this run.
double DeviceTimeChange();

}  // namespace Dates
}  // namespace engine
