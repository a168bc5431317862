/*
 * Shows the shop's free coins or free soldier card, with a countdown while it cannot be had.
 * SetData must come before Init, which draws the whole card. While the item is enabled, the main
 * time message calls ShowTimeLeft, which redraws only the button's visibility and the countdown.
 */
#include "game/economy/shop/items/ShopFreeZoneItem.h"

#include "game/board/PlayerDrapScene.h"
#include "game/economy/shop/WindowDataController.h"
#include "game/foundation/EventUtil.h"
#include "game/foundation/Messages.h"
#include "game/screens/UIGray.h"
#include "game/screens/UIUtil.h"
#include "game/screens/common/Captions.h"
#include "game/screens/common/Toolkit.h"

using namespace zubgame::art;

void ShopFreeZoneItem::OnAttached() {
    uIItem = Owner()->RequireComponent<UIShopFreeZoneItem>();
    imageCanGet = uIItem->BtnFreeState;
    imageNoGrid = uIItem->BtnNoGridState;
    uIItem->GetBtn->onClick.Connect(this, [this] {
        // The lambda reads currData at the tap, so it follows later calls of SetData.
        if (currData.state == WindowDataController::kAvailable)
            WindowDataController::Instance()->FreeViewBtnClick(currData);
    });
}

void ShopFreeZoneItem::OnEnabled() {
    EventUtil::Subscribe(Msg::kMainTime, {this, &ShopFreeZoneItem::TimeRunning});
}

void ShopFreeZoneItem::OnDisabled() {
    // Names the same message and handler as OnEnabled, so that the two cancel out.
    EventUtil::Unsubscribe(Msg::kMainTime, {this, &ShopFreeZoneItem::TimeRunning});
}

void ShopFreeZoneItem::SetData(ShopItemData entry, FreeGoodsType type) {
    currData = std::move(entry);
    goodsType = type;
}

void ShopFreeZoneItem::Init() {
    const bool coins = goodsType == FreeGoodsType::Coin;
    uIItem->SoldierNameText->SetText(coins ? Captions::Coins() : Format(Translate("D_FreeZoneInfo"), currData.level));
    uIItem->SoldierIcon->SetSprite(UIUtil::GetSoldierSprite(coins ? IconKey::kCoin : IconKey::kCard));
    Captions::ShowOrHide(uIItem->SoldierLevelText, coins ? "" : Captions::Level(currData.level));
    Captions::ShowOrHide(uIItem->CoinValueText, coins ? Captions::Amount(WindowDataController::CoinsForVideo()) : "");

    // Coins need no room on the board, so only a soldier can make the button unusable. The board
    // is asked here and not on a tick, so a change there shows after the next Init.
    const bool usable = coins || PlayerDrapScene::Instance()->HasFreeCell();
    imageCanGet->SetActive(usable);
    imageNoGrid->SetActive(!usable);
    UIGray::SetUsable(uIItem->GetBtn, usable);
    ShowTimeLeft();
}

void ShopFreeZoneItem::ShowTimeLeft() {
    const bool available = currData.state == WindowDataController::kAvailable;
    uIItem->GetBtn->Owner()->SetActive(available);
    Captions::ShowOrHide(uIItem->NextFreeTimeText,
                         available ? "" : WindowDataController::GetTimeStrByType(currData.id));
}
