#pragma once

#include "game/economy/shop/ShopRefs.h"
#include "game/foundation/player/ShopItemData.h"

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
