/*
 * Declares the holders that connect the shop's code to its scene objects. They carry references
 * and no behaviour: Describe binds them, after which the views and the window read the public
 * members directly.
 */
#pragma once

#include "game/screens/common/UIRefs.h"

namespace zubgame::art {

/// The shop's screen.
class UIShop : public UIRefs {
public:
    void Describe(Fields& fields) override;

    Ref<Button> ShopCloseBtn;
    // ShopScrollRect moves the page with all its sections. AdditionScrollRect holds the tasks, and
    // its object is expected to carry the RecycledList that supplies the rows.
    Ref<ScrollView> ShopScrollRect, AdditionScrollRect;
    Ref<Button> OpenOverviewBtn;
    // DailyElection is the section as a whole, hidden when there are no daily offers.
    Ref<SceneObject> AdditionItem, DailyElection;
    Ref<Label> DailyElectionRefreshTimeText;
    // The item objects also show where their rows are: ShopWindow puts the views under the parent
    // of DailyElectionItem and of FreeZoneItem. Moving one of them in the scene moves its row.
    Ref<SceneObject> DailyElectionItem, FreeZone, FreeZoneItem, OverviewWindow;
    Ref<Button> OverviewWindowCloseBtn;
    Ref<ScrollView> OverviewWindowScrollRect;
    // Their places in the hierarchy matter too. The rare zone is hidden through the parent of its
    // row, the gift zone through the direct parent of its item.
    Ref<SceneObject> OverviewWindowItem, ShopRarezoneWindowItem, GiftZoneItem;
};

/// A soldier of the daily selection, and an offer of the defeat screen.
class UIShopDaliyElectionItem : public UIRefs {
public:
    void Describe(Fields& fields) override;

    Ref<Label> SoldierNameText;
    Ref<Image> SoldierIcon;
    Ref<Label> SoldierLevelText;
    Ref<Button> GetSoldierBtn;
    // In the shop one of these is active at a time.
    Ref<SceneObject> BtnFreeState, BtnSoldOutState, BtnNoGridState;
    Ref<Label> CoinText;
};

/// An entry of the free zone.
class UIShopFreeZoneItem : public UIRefs {
public:
    void Describe(Fields& fields) override;

    Ref<Label> SoldierNameText;
    Ref<Image> SoldierIcon;
    Ref<Label> SoldierLevelText, CoinValueText;
    Ref<Button> GetBtn;
    Ref<SceneObject> BtnFreeState, BtnNoGridState;
    Ref<Label> NextFreeTimeText;
};

/// A product of the store.
class UIShopRareZoneItem : public UIRefs {
public:
    void Describe(Fields& fields) override;

    Ref<Label> SoldierNameText;
    Ref<Image> SoldierIcon;
    Ref<Label> SoldierLevelText, CoinValueText;
    Ref<SceneObject> SaleLable;
    Ref<Label> SaleDesText;
    Ref<Button> GetBtn;
    Ref<SceneObject> BtnNoGridState;
    Ref<Label> OriginalPriceText;
    // The object that is shown or hidden for a reduction; the text above is filled in either case.
    Ref<SceneObject> OriginalPrice;
    Ref<Label> CurrentPriceText;
};

/// The gift pack.
class UIShopGiftItem : public UIRefs {
public:
    void Describe(Fields& fields) override;

    // MageText and PaladinText take the first and second soldier of the pack, whatever types the
    // row names.
    Ref<Label> CoinText, MageText, PaladinText;
    Ref<Button> GetBtn;
    Ref<Label> PriceText;
    Ref<SceneObject> BtnNoGridState;
};

/// An attribute task.
class UIShopAdditonItem : public UIRefs {
public:
    void Describe(Fields& fields) override;

    Ref<SceneObject> NormalState, LockedState;
    Ref<Image> SoldierIcon, EnergyBar_;
    Ref<Label> ProgressText;
    Ref<SceneObject> EnergyBarCompletedState;
    Ref<Label> ConditionText;
    Ref<SceneObject> NewLable;
    Ref<Label> SoldierNameText, PropertyDesText, PropertyValueText;
};

/// One soldier type's bonuses from the tasks.
class UIShopOverviewItem : public UIRefs {
public:
    void Describe(Fields& fields) override;

    Ref<Image> SoldierIcon;
    Ref<Label> SoldierNameText, SoldierLifeText, SoldierMovingSpeedText, SoldierAttackPowerText, SoldierAttackSpeedText;
};

}  // namespace zubgame::art
