#pragma once

#include <functional>
#include <vector>

/// One frequency table for ads on a result screen.
class ResoultAdHelp {
public:
    struct Row {
        int x;  ///< Applies to the stages above this one.
        int y;  ///< Shows an ad at every y-th result.
        int z;  ///< Spares a player who has watched this many rewarded videos.
    };

    /// Counts one result, and answers whether it gets an ad. `counter` is the results since the last ad.
    bool CheckCanShow(int currentLevel, int num_reward, int counter, const std::function<void(int)>& store) const;

    /// In rising order of x.
    std::vector<Row> config;
};
