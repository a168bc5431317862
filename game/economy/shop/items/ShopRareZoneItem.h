#pragma once

#include "game/economy/shop/ShopRefs.h"
#include "game/foundation/player/ShopItemData.h"

/// The coin pack or a soldier, for money.
class ShopRareZoneItem : public Component {
public:
    void SetData(ShopItemData item) { currData = std::move(item); }
    void Init();

private:
    void OnAttached() override;

    Ref<zubgame::art::UIShopRareZoneItem> uIItem;
    ShopItemData currData;
};
