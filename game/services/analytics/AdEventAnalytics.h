#pragma once

#include "game/services/ads/AdEvent.h"

/// Reports one event of a rewarded video, whatever its tag, to the three analytics services. The publisher's records
/// describe the last click on a video button, and are left out until there has been one.
void ReportAdEvent(const AdEvent& event);
