#pragma once

#include "engine/core/DateTime.h"

/// A date that ignores changes of the device's time: the time since the device booted, added to a stored anchor.
/// After a reboot it has to trust the system's date again. While the dates are simulated it follows them, all but the
/// device's time changes.
namespace engine::UnbiasedClock {

DateTime UtcNow();
DateTime LocalNow();
/// Whether this run found no anchor from the present boot, and so took the system's date.
bool IsUsingSystemTime();
/// How many seconds the system's date is ahead of this one.
double OffsetSeconds();

/// Both store the anchor for the next run.
void OnPause(bool paused);
void OnQuit();

}  // namespace engine::UnbiasedClock
