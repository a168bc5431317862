/*
 * Converts dates between ticks, Unix seconds and text, and tells the current date. The functions
 * in Dates share one Simulation per run: once Simulate has set its origin, UtcNow follows the
 * run's real time instead of the system clock, and LocalNow builds on UtcNow.
 */
#include "engine/core/DateTime.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "engine/core/Format.h"
#include "engine/core/RunState.h"
#include "engine/core/Saturate.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr std::int64_t kTicksPerDay = DateTime::kTicksPerSecond * 86'400;
constexpr DateTime kUnixEpoch{719'162 * kTicksPerDay};
constexpr std::int64_t kLastTick = 3'652'059 * kTicksPerDay - 1;

struct Simulation {
    /// The date at real time 0.
    std::optional<DateTime> origin;
    // In seconds. It is added only when the date is read, so origin stays free of it.
    double deviceTimeChange = 0;
};

std::time_t WholeUnixSeconds(DateTime date) {
    // Each side is divided before the subtraction, which rounds down before 1970 too: half a
    // second before the epoch gives -1, where dividing the difference would give 0.
    return date.ticks / DateTime::kTicksPerSecond - kUnixEpoch.ticks / DateTime::kTicksPerSecond;
}

}  // namespace

DateTime DateTime::FromUnixSeconds(double seconds) {
    return kUnixEpoch.AddSeconds(seconds);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    std::tm parts{};
    if (std::sscanf(std::string(text).c_str(), "%4d-%2d-%2d %2d:%2d:%2d", &parts.tm_year, &parts.tm_mon, &parts.tm_mday,
                    &parts.tm_hour, &parts.tm_min, &parts.tm_sec) != 6)
        return std::nullopt;
    // std::tm counts years from 1900 and months from 0, so 2026-03 becomes 126 and 2.
    parts.tm_year -= 1900;
    parts.tm_mon -= 1;
    const DateTime date{kUnixEpoch.ticks + timegm(&parts) * kTicksPerSecond};
    // The way back rejects the 31st of February and trailing text.
    if (date.ticks < 0 || date.ToString() != text) return std::nullopt;
    return date;
}

DateTime DateTime::AddSeconds(double seconds) const {
    const auto step = SaturatingCast<std::int64_t>(std::round(seconds * kTicksPerSecond));
    // A huge step saturates and is then clamped, so it ends at the first or last tick instead of
    // overflowing.
    return {std::clamp<std::int64_t>(SaturatingAdd(ticks, step), 0, kLastTick)};
}

double DateTime::SecondsSince(DateTime earlier) const {
    return static_cast<double>(SaturatingSub(ticks, earlier.ticks)) / kTicksPerSecond;
}

double DateTime::UnixSeconds() const {
    return SecondsSince(kUnixEpoch);
}

DateTime DateTime::Date() const {
    return {ticks - ticks % kTicksPerDay};
}

std::string DateTime::ToString() const {
    const std::time_t seconds = WholeUnixSeconds(*this);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    return Format("{0:04}-{1:02}-{2:02} {3:02}:{4:02}:{5:02}", parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
                  parts.tm_hour, parts.tm_min, parts.tm_sec);
}

namespace Dates {

DateTime UtcNow() {
    if (const Simulation& simulation = PerRun<Simulation>(); simulation.origin)
        return simulation.origin->AddSeconds(Time::RealNow() + simulation.deviceTimeChange);
    return DateTime::FromUnixSeconds(
        std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count());
}

DateTime LocalNow() {
    const DateTime utc = UtcNow();
    const std::time_t seconds = WholeUnixSeconds(utc);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The offset is the one in force at that moment, daylight saving included. Adding it to utc
    // keeps the fraction of a second.
    return utc.AddSeconds(static_cast<double>(local.tm_gmtoff));
}

void Simulate(DateTime utcStart) {
    // Takes off the real time already passed, which UtcNow adds back: at real time 30 the origin
    // lies 30 seconds before utcStart.
    PerRun<Simulation>().origin = utcStart.AddSeconds(-Time::RealNow());
}

bool IsSimulated() {
    return PerRun<Simulation>().origin.has_value();
}

void Skip(double seconds) {
    // Moves the origin itself, so DeviceTimeChange does not count it. Without a simulation nothing
    // happens.
    if (auto& origin = PerRun<Simulation>().origin) origin = origin->AddSeconds(seconds);
}

void ChangeDeviceTime(double seconds) {
    if (IsSimulated()) PerRun<Simulation>().deviceTimeChange += seconds;
}

double DeviceTimeChange() {
    return PerRun<Simulation>().deviceTimeChange;
}

}  // namespace Dates
}  // namespace engine
