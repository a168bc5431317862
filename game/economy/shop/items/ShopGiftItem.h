#pragma once

#include "game/economy/shop/ShopRefs.h"
#include "game/foundation/player/ShopItemData.h"

/// The gift pack, which can be bought once.
class ShopGiftItem : public Component {
public:
    void SetData(ShopData row) { currData = std::move(row); }
    void Init();

private:
    void OnAttached() override;

    Ref<zubgame::art::UIShopGiftItem> uIItem;
    ShopData currData;
};
