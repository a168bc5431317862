#pragma once

// Every record type that the save store holds.

#include "engine/core/OrderedMap.h"
#include "game/foundation/player/AchievementDataItem.h"
#include "game/foundation/player/RewardsInFlight.h"
#include "game/foundation/player/ShopItemData.h"
#include "game/foundation/player/SoldierAttributeInfo.h"
#include "game/foundation/player/SoldierLatticeModel.h"

using ShopTimers = engine::OrderedMap<int, ShopItemData>;
