#pragma once

#include <cstdint>

#include "engine/core/DateTime.h"

/// Countdowns on the device's local clock.
struct TimeUtil {
    static engine::DateTime GetNowTime();
    /// Whole seconds left of a period that began at `older`; negative once it is over.
    static int GetTimeIntervalInt(engine::DateTime older, int seconds);
    /// Since 1970 in UTC: seconds when `bflag` is true, else milliseconds.
    static std::int64_t GetTimeStamp(bool bflag);
};
