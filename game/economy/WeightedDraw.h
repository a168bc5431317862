#pragma once

#include <iterator>

#include "engine/core/Random.h"
#include "engine/core/Saturate.h"

/// The draw of the cards, the shop and the gift boxes. It takes the first entry whose running weight reaches the roll,
/// which favours the first entry by one point and slights the last by one. Gives the end for an empty range.
template <class Entries, class WeightOf>
auto WeightedDraw(Entries& entries, WeightOf weightOf) {
    int total = 0;
    for (const auto& entry : entries) total = engine::SaturatingAdd(total, weightOf(entry));
    int roll = engine::Random::Range(0, total);
    auto entry = std::begin(entries);
    for (; entry != std::end(entries) && weightOf(*entry) < roll; ++entry)
        roll = engine::SaturatingSub(roll, weightOf(*entry));
    return entry;
}
