#pragma once

#include <cstdint>

#include "engine/core/DateTime.h"

/// Countdowns on the device's local clock, unless another clock's now is given.
struct TimeUtil {
    static engine::DateTime GetNowTime();
    /// Whole seconds left of a period that began at `older`; negative once it is over.
    static int GetTimeIntervalInt(engine::DateTime older, int seconds);
    /// A start ahead of `now` was left by a clock that was set on and then put right. Counted from now, it never holds
    /// a period for longer than the period itself.
    static engine::DateTime CountedStart(engine::DateTime start, engine::DateTime now);
    /// Since 1970 in UTC: seconds when `bflag` is true, else milliseconds.
    static std::int64_t GetTimeStamp(bool bflag);
};
