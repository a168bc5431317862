#pragma once

#include "game/economy/shop/ShopRefs.h"
#include "game/foundation/player/ShopItemData.h"

/// Coins or a random card, for a video and then again after a while.
class ShopFreeZoneItem : public Component {
public:
    enum class FreeGoodsType { Coin, Soldier };

    void SetData(ShopItemData entry, FreeGoodsType type);
    void Init();

private:
    void OnAttached() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void TimeRunning(const Message& /*message*/) { ShowTimeLeft(); }
    void ShowTimeLeft();

    Ref<zubgame::art::UIShopFreeZoneItem> uIItem;
    /// The two faces of the button.
    Ref<SceneObject> imageCanGet, imageNoGrid;
    ShopItemData currData;
    FreeGoodsType goodsType = FreeGoodsType::Coin;

    // Nothing uses this yet.
    Ref<SceneObject> imageSellOut;
};
