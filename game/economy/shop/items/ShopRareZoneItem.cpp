/*
 * Shows the coin pack or one soldier for sale, with its price and, when reduced, the old price.
 * SetData must come before Init, which tells the two kinds apart by goodsInfo. A tap passes the
 * row to the same WindowDataController call that the gift pack uses.
 */
#include "game/economy/shop/items/ShopRareZoneItem.h"

#include "game/board/PlayerDrapScene.h"
#include "game/economy/shop/WindowDataController.h"
#include "game/screens/UIGray.h"
#include "game/screens/UIUtil.h"
#include "game/screens/common/Captions.h"
#include "game/screens/common/Toolkit.h"

using namespace zubgame::art;

void ShopRareZoneItem::OnAttached() {
    uIItem = Owner()->RequireComponent<UIShopRareZoneItem>();
    uIItem->GetBtn->onClick.Connect(this,
                                    [this] { WindowDataController::Instance()->RareItemBtnClick(currData.shopData); });
}

void ShopRareZoneItem::Init() {
    const ShopData& row = currData.shopData;
    const bool coins = row.goodsInfo == ShopGoods::kCoinPack;
    // The list may be empty, and front() on an empty list is undefined.
    const std::string type = row.value3.empty() ? "" : row.value3.front();
    uIItem->SoldierNameText->SetText(coins ? Captions::Coins() : UIUtil::getSoldierNameByType(type));
    uIItem->SoldierIcon->SetSprite(UIUtil::GetSoldierSprite(coins ? IconKey::kCoin : type));
    Captions::ShowOrHide(uIItem->CoinValueText, coins ? Captions::Amount(WindowDataController::CoinsInPack()) : "");
    Captions::ShowOrHide(uIItem->SoldierLevelText, coins ? "" : Captions::Level(row.value1));
    uIItem->SaleDesText->SetText(
        coins ? "" : Format(Translate("D_Shop_Hint"), row.value1, UIUtil::getSoldierNameByType(type)));

    const bool usable = coins || PlayerDrapScene::Instance()->HasFreeCell();
    // Coins count as reduced only with a value5 above 0, a soldier whenever there is room for it.
    // On a full board a soldier thus shows neither a price nor the sale label.
    const bool reduced = coins ? row.value5 > 0 : usable;
    const std::string price = WindowDataController::GetPrice(row);
    Captions::ShowOrHide(uIItem->CurrentPriceText, usable ? price : "");
    uIItem->OriginalPriceText->SetText(WindowDataController::GetOriginalPrice(price));
    uIItem->OriginalPrice->SetActive(reduced);
    uIItem->SaleLable->SetActive(reduced);
    uIItem->BtnNoGridState->SetActive(!usable);
    UIGray::SetUsable(uIItem->GetBtn, usable);
}
