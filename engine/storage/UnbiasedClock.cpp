#include "engine/storage/UnbiasedClock.h"

#include <cmath>
#include <ctime>
#include <fstream>

#include "engine/core/RunState.h"
#include "engine/storage/StoredSettings.h"

namespace engine::UnbiasedClock {
namespace {

constexpr std::string_view kBootIdKey = "ClockBootId";
constexpr std::string_view kBootDateKey = "ClockBootDate";

/// Counts the time in which the device sleeps too.
double SecondsSinceBoot() {
    timespec time{};
    clock_gettime(CLOCK_BOOTTIME, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

/// The date at which the device booted, as the first run since then saw it.
struct Anchor {
    Anchor() {
        std::ifstream("/proc/sys/kernel/random/boot_id") >> bootId;
        const std::optional<std::int64_t> stored = StoredSettings::FindInt(kBootDateKey);
        fromSystem = bootId.empty() || !(stored > 0) || StoredSettings::FindText(kBootIdKey) != bootId;
        bootDate = fromSystem ? Dates::UtcNow().AddSeconds(-SecondsSinceBoot()) : DateTime{*stored};
        Store();
    }

    /// The id comes last: it is what vouches for the date.
    void Store() const {
        StoredSettings::SetInt(kBootDateKey, bootDate.ticks);
        StoredSettings::SetText(kBootIdKey, bootId);
    }

    std::string bootId;
    DateTime bootDate;
    bool fromSystem = true;
};

}  // namespace

DateTime UtcNow() {
    if (Dates::IsSimulated()) return Dates::UtcNow().AddSeconds(-Dates::DeviceTimeChange());
    return PerRun<Anchor>().bootDate.AddSeconds(SecondsSinceBoot());
}

DateTime LocalNow() {
    const double zone = std::round(Dates::LocalNow().SecondsSince(Dates::UtcNow()));
    return UtcNow().AddSeconds(zone);
}

bool IsUsingSystemTime() {
    return Dates::IsSimulated() || PerRun<Anchor>().fromSystem;
}

double OffsetSeconds() {
    return Dates::UtcNow().SecondsSince(UtcNow());
}

void OnPause(bool paused) {
    if (paused) OnQuit();
}

void OnQuit() {
    if (!Dates::IsSimulated()) PerRun<Anchor>().Store();
}

}  // namespace engine::UnbiasedClock
