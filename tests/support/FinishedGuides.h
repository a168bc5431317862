#pragma once

#include <utility>

namespace tests {

/// The save values, as JSON, of a player who has been through the whole tutorial.
inline constexpr std::pair<const char*, const char*> kFinishedGuides[] = {
    {"gust", "900"}, {"g-s", "1"}, {"g-o-f", "1"}, {"specialmap", "1"}, {"TeachAltarTime", "4"}};

}  // namespace tests
