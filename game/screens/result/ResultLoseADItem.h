#pragma once

#include "game/EngineTypes.h"
#include "game/foundation/player/ShopItemData.h"

namespace zubgame::art {
class UIShopDaliyElectionItem;
}
struct VideoOffer;

/// One of the consolations after a defeat: coins or a soldier, for a video. The result screen grants it.
class ResultLoseADItem : public Component {
public:
    /// What the publisher's records call the defeat screen.
    static constexpr char kDefeatPage[] = "结算失败页";

    void SetData(ShopItemData offer, bool coins);
    void RefreshView();

private:
    zubgame::art::UIShopDaliyElectionItem* UIItem();
    VideoOffer Offer() const;
    void OnBtnClick();

    Ref<zubgame::art::UIShopDaliyElectionItem> uIItem;
    ShopItemData currData;
    bool isCoin = false;
};
