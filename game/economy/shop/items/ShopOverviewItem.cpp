/*
 * Draws one soldier type's icon, name and four bonuses from the copy that SetData made, so SetData
 * must come before Init.
 */
#include "game/economy/shop/items/ShopOverviewItem.h"

#include "game/economy/shop/ShopRefs.h"
#include "game/screens/common/Captions.h"
#include "game/screens/common/Toolkit.h"

using namespace zubgame::art;

void ShopOverviewItem::Init() {
    const auto* uIItem = Owner()->RequireComponent<UIShopOverviewItem>();
    Captions::ShowSoldier(info.type, uIItem->SoldierIcon, uIItem->SoldierNameText);
    // The labels go by position, so their order matters.
    Captions::ShowBonuses(info, {uIItem->SoldierLifeText, uIItem->SoldierMovingSpeedText,
                                 uIItem->SoldierAttackPowerText, uIItem->SoldierAttackSpeedText});
}
