#pragma once

#include <string>

#include "engine/core/DateTime.h"
#include "game/foundation/tables/TableRecords.h"

/// One slot of the shop: a daily item, a timed entry or a rare item.
struct ShopItemData {
    template <class Fields>
    void Describe(Fields& fields) {
        fields.Optional("id", id);
        fields.Optional("order", order);
        fields.Optional("type", type);
        fields.Optional("level", level);
        fields.Optional("state", state);
        fields.Optional("startTime", startTime.ticks);
        fields.Optional("CdTime", CdTime);
        fields.Optional("gooodsType", gooodsType);
        fields.Optional("goodsInfo", goodsInfo);
        fields.Optional("shopData", shopData);
    }

    int id = 0;
    int order = 0;  ///< A daily item's position, from 1.
    std::string type;
    int level = 0;
    int state = 0;               ///< 1 available, 0 taken.
    engine::DateTime startTime;  ///< Local time.
    int CdTime = 0;              ///< Seconds.
    int gooodsType = 0;
    int goodsInfo = 0;
    ShopData shopData;
};
