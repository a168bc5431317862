#pragma once

#include <array>

#include "game/foundation/tables/TableRecords.h"

/// The order of the current attribute task, and the videos counted on it.
using AttributeTask = std::array<int, 2>;

/// One task on the ladder of bonuses that videos earn.
struct ShopBuff {
    static constexpr int kLocked = 0;
    static constexpr int kCurrent = 1;
    static constexpr int kDone = 2;

    ShopBuff() = default;
    explicit ShopBuff(const ShopBuffData& row) : order(row.order), data(row) {}

    void RefreshState(const AttributeTask& task);
    void AdTimeChange();
    bool isMax() const { return currTimes >= data.num; }

    int order = 0;
    int currTimes = 0;
    int State = kLocked;
    ShopBuffData data;
    /// Completed since the shop was last closed.
    bool isNewBuff = false;
};
