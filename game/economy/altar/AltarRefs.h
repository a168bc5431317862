/*
 * Holds the references through which the altar's code reaches its screen: one holder for the
 * window and one for each kind of entry. The holders carry no logic beyond Describe. UIAltarWindow
 * reads them when it is created and copies what it needs into its own views.
 */
#pragma once

#include "game/screens/common/UIRefs.h"

namespace zubgame::art {

/// The altar's screen.
class UIAltar : public UIRefs {
public:
    void Describe(Fields& fields) override;

    Ref<Button> AltarCloseBtn;
    Ref<UiRect> RefreshTimeBg;
    Ref<Label> RefreshTimeText;
    Ref<Button> RefreshTimeBtn;
    Ref<SceneObject> JadeContainer;
    Ref<Label> JadeText;
    Ref<ScrollView> AltarScrollRect;
    Ref<SceneObject> SoldierZoneItem, AdditionZoneItem;
    Ref<Button> OpenOverviewBtn;
    // OpenOverviewPanel is the object on which UIAltarWindow gets or adds the AltarAttributeWindow
    // when the overview button is tapped.
    Ref<SceneObject> OpenOverviewPanel, ScrollRectGo;
};

/// A soldier on offer.
class UIAltarSoldierZoneItem : public UIRefs {
public:
    void Describe(Fields& fields) override;

    Ref<Label> SoldierNameText;
    Ref<Image> SoldierIcon;
    Ref<Label> SoldierLevelText;
    Ref<Button> GetBtn;
    // BtnJade and TextSoldOut are shown in turn, by whether the offer can still be bought.
    Ref<SceneObject> BtnJade, BtnNoGridState, TextSoldOut;
};

/// A bonus on offer.
class UIAltarAdditonZoneItem : public UIRefs {
public:
    void Describe(Fields& fields) override;

    Ref<Image> SoldierIcon;
    Ref<Label> SoldierNameText, SoldierAdditionText;
    Ref<Button> GetBtn;
    Ref<SceneObject> BtnJade, BtnNoGridState, TextSoldOut;
    Ref<Label> TextPrice;
};

/// One soldier type's bonuses from the altar.
class UIAltarOverviewItem : public UIRefs {
public:
    void Describe(Fields& fields) override;

    Ref<Image> SoldierIcon;
    Ref<Label> SoldierNameText, SoldierLifeText, SoldierAttackPowerText;
};

}  // namespace zubgame::art
