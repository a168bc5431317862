/*
 * Reads the local clock for countdowns and the UTC clock for time stamps.
 */
#include "game/foundation/util/TimeUtil.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Saturate.h"

using namespace engine;

DateTime TimeUtil::GetNowTime() {
    return Dates::LocalNow();
}

int TimeUtil::GetTimeIntervalInt(DateTime older, int seconds) {
    // Of 60 seconds begun 45 ago, 15 are left; begun 70 ago, -10.
    return SaturatingCast<int>(seconds - GetNowTime().SecondsSince(older));
}

DateTime TimeUtil::CountedStart(DateTime start, DateTime now) {
    return std::min(start, now);
}

std::int64_t TimeUtil::GetTimeStamp(bool bflag) {
    return std::llround(Dates::UtcNow().UnixSeconds() * (bflag ? 1 : 1000));
}
