#pragma once

#include "game/economy/shop/ShopRefs.h"
#include "game/foundation/player/ShopItemData.h"

// The views of the shop's goods. Each is added to an object that carries its holder, and shows a copy of its item.

/// A soldier of the daily selection.
class ShopDaliyElectionItem : public Component {
public:
    void SetData(ShopItemData item) { currData = std::move(item); }
    void SetState(int state) { currData.state = state; }
    /// The tutorial's gift: this soldier needs no video.
    void SetForceFree(bool free) { ForceFree = free; }
    void RefreshView();

private:
    void OnAttached() override;
    void OnBtnClick();

    Ref<zubgame::art::UIShopDaliyElectionItem> uIItem;
    ShopItemData currData;
    bool ForceFree = false;
};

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
    ShopItemData currData;
    FreeGoodsType goodsType = FreeGoodsType::Coin;
};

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
