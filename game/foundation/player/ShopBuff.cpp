/*
 * Places one task against the current one: with order 3 current, order 2 is done and 4 is locked.
 */
#include "game/foundation/player/ShopBuff.h"

void ShopBuff::RefreshState(const AttributeTask& task) {
    const auto [currentOrder, count] = task;
    if (currentOrder == order) {
        State = kCurrent;
        currTimes = count;
    } else {
        State = currentOrder < order ? kLocked : kDone;
    }
}

void ShopBuff::AdTimeChange() {
    currTimes = isMax() ? data.num : currTimes + 1;
}
