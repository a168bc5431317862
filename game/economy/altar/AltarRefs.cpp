/*
 * Registers the altar screen's four reference holders and passes each one's fields to
 * REQUIRE_NAMED. Each Describe lists all the references its class declares, so a field that is
 * added or renamed in the header has to be changed here as well.
 */
#include "game/economy/altar/AltarRefs.h"

#include "engine/ui/ScrollView.h"
#include "game/screens/common/Toolkit.h"

namespace zubgame::art {

REGISTER_COMPONENT(UIAltar);
REGISTER_COMPONENT(UIAltarSoldierZoneItem);
REGISTER_COMPONENT(UIAltarAdditonZoneItem);
REGISTER_COMPONENT(UIAltarOverviewItem);

void UIAltar::Describe(Fields& fields) {
    REQUIRE_NAMED(fields, AltarCloseBtn, RefreshTimeBg, RefreshTimeText, RefreshTimeBtn, JadeContainer, JadeText,
                  AltarScrollRect, SoldierZoneItem, AdditionZoneItem, OpenOverviewBtn, OpenOverviewPanel, ScrollRectGo);
}

// There is no price label in this list: UIAltarWindow takes it from the Label beneath BtnJade.
void UIAltarSoldierZoneItem::Describe(Fields& fields) {
    REQUIRE_NAMED(fields, SoldierNameText, SoldierIcon, SoldierLevelText, GetBtn, BtnJade, BtnNoGridState, TextSoldOut);
}

void UIAltarAdditonZoneItem::Describe(Fields& fields) {
    REQUIRE_NAMED(fields, SoldierIcon, SoldierNameText, SoldierAdditionText, GetBtn, BtnJade, BtnNoGridState,
                  TextSoldOut, TextPrice);
}

void UIAltarOverviewItem::Describe(Fields& fields) {
    REQUIRE_NAMED(fields, SoldierIcon, SoldierNameText, SoldierLifeText, SoldierAttackPowerText);
}

}  // namespace zubgame::art
