#pragma once

#include <functional>
#include <string>

#include "engine/core/DateTime.h"
#include "game/foundation/tables/ReadTablesManager.h"

/// The data of Msg::kJadeBuy.
struct JadeProductMsg {
    static constexpr char kSoldier[] = "soldier";
    static constexpr char kProperty[] = "property";

    std::string type;
    int id = 0;
    /// Runs when the purchase has gone through.
    std::function<void()> callBack;
};

/// The data of Msg::kJadeRefreshProduct: the offers by id, and which of them have been bought.
struct JadeRefreshData {
    /// In UTC, on the unbiased clock.
    DateTime nextRefreshTime;
    OrderedMap<int, ReadTablesManager::Jade_SoldierModel> soldierPruduct;
    OrderedMap<int, bool> soldierStates;
    OrderedMap<int, ReadTablesManager::Jade_PropertyModel> propertyPruduct;
    OrderedMap<int, bool> properStates;
    /// This is the tutorial's offer.
    bool guide = false;
};
