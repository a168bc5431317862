/*
 * Registers the shop's holders and names the scene references that each of them requires. Every
 * Describe lists all the references its class declares, and the views and ShopWindow use them
 * without a null check. The code that fills them lies with the views, which are added to the same
 * objects at run time.
 */
#include "game/economy/shop/ShopRefs.h"

#include "engine/ui/ScrollView.h"
#include "game/screens/common/Toolkit.h"

namespace zubgame::art {

REGISTER_COMPONENT(UIShop);
REGISTER_COMPONENT(UIShopDaliyElectionItem);
REGISTER_COMPONENT(UIShopFreeZoneItem);
REGISTER_COMPONENT(UIShopRareZoneItem);
REGISTER_COMPONENT(UIShopGiftItem);
REGISTER_COMPONENT(UIShopAdditonItem);
REGISTER_COMPONENT(UIShopOverviewItem);

void UIShop::Describe(Fields& fields) {
    // A reference added to the class belongs in this list too, since ShopWindow reaches its
    // buttons, lists and sections through it alone.
    REQUIRE_NAMED(fields, ShopCloseBtn, ShopScrollRect, AdditionScrollRect, OpenOverviewBtn, AdditionItem,
                  DailyElection, DailyElectionRefreshTimeText, DailyElectionItem, FreeZone, FreeZoneItem,
                  OverviewWindow, OverviewWindowCloseBtn, OverviewWindowScrollRect, OverviewWindowItem,
                  ShopRarezoneWindowItem, GiftZoneItem);
}

void UIShopDaliyElectionItem::Describe(Fields& fields) {
    // The three state objects are all required, because RefreshView switches every one of them on
    // each call.
    REQUIRE_NAMED(fields, SoldierNameText, SoldierIcon, SoldierLevelText, GetSoldierBtn, BtnFreeState, BtnSoldOutState,
                  BtnNoGridState, CoinText);
}

void UIShopFreeZoneItem::Describe(Fields& fields) {
    REQUIRE_NAMED(fields, SoldierNameText, SoldierIcon, SoldierLevelText, CoinValueText, GetBtn, BtnFreeState,
                  BtnNoGridState, NextFreeTimeText);
}

void UIShopRareZoneItem::Describe(Fields& fields) {
    REQUIRE_NAMED(fields, SoldierNameText, SoldierIcon, SoldierLevelText, CoinValueText, SaleLable, SaleDesText, GetBtn,
                  BtnNoGridState, OriginalPriceText, OriginalPrice, CurrentPriceText);
}

void UIShopGiftItem::Describe(Fields& fields) {
    REQUIRE_NAMED(fields, CoinText, MageText, PaladinText, GetBtn, PriceText, BtnNoGridState);
}

void UIShopAdditonItem::Describe(Fields& fields) {
    // EnergyBar_ is listed with its underscore, as the macro takes the member's own identifier and
    // no separate text.
    REQUIRE_NAMED(fields, NormalState, LockedState, SoldierIcon, EnergyBar_, ProgressText, EnergyBarCompletedState,
                  ConditionText, NewLable, SoldierNameText, PropertyDesText, PropertyValueText);
}

void UIShopOverviewItem::Describe(Fields& fields) {
    REQUIRE_NAMED(fields, SoldierIcon, SoldierNameText, SoldierLifeText, SoldierMovingSpeedText, SoldierAttackPowerText,
                  SoldierAttackSpeedText);
}

}  // namespace zubgame::art
