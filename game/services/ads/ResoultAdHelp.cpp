/*
 * Finds the row that applies to a stage, and from it decides on the ad and stores the new count.
 */
#include "game/services/ads/ResoultAdHelp.h"

#include <algorithm>

#include "engine/core/Saturate.h"

bool ResoultAdHelp::CheckCanShow(int currentLevel, int num_reward, int counter,
                                 const std::function<void(int)>& store) const {
    // Searching from the back finds the highest x passed: with rows 15, 30 and 50, stage 31 takes
    // row 30 and stage 30 still takes row 15.
    const auto row = std::find_if(config.rbegin(), config.rend(), [&](const Row& r) { return r.x < currentLevel; });
    if (row == config.rend()) return false;

    const int results = engine::SaturatingAdd(counter, 1);
    const bool show = num_reward < row->z && results >= row->y;
    // A refused result is stored too, so the count keeps rising for a spared player.
    store(show ? 0 : results);
    return show;
}
