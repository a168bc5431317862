/*
 * Fills the altar overview with one row for each soldier type in the player's bonus list. Open
 * reads that list anew every time, so bonuses bought since the last opening appear.
 */
#include "game/economy/altar/AltarAttributeWindow.h"

#include "game/economy/altar/AltarRefs.h"
#include "game/foundation/player/PlayerData.h"
#include "game/screens/common/Captions.h"
#include "game/screens/common/ItemViews.h"
#include "game/screens/common/Toolkit.h"

void AltarAttributeItem::Init() {
    const auto* uIItem = Owner()->RequireComponent<zubgame::art::UIAltarOverviewItem>();
    Captions::ShowSoldier(info.type, uIItem->SoldierIcon, uIItem->SoldierNameText);
    Captions::ShowBonuses(info, {uIItem->SoldierLifeText, uIItem->SoldierAttackPowerText});
}

void AltarAttributeWindow::OnAttached() {
    // Both objects are found by path, so renaming or moving them in the scene breaks the lookup.
    btnClose = Owner()->Require<Button>("Panel/Title/OverviewWindowCloseBtn");
    trans_content = Owner()->Require("Panel/OverviewWindowScrollRect/Viewport/Content");
    btnClose->onClick.Connect(this, [this] { Owner()->SetActive(false); });
}

void AltarAttributeWindow::Open() {
    Owner()->SetActive(true);
    for (int i = 0; const auto& [type, bonuses] : PlayerData::Instance()->AltarAttributeInfoList()) {
        auto* row = ItemViewAt<AltarAttributeItem>(trans_content, i++);
        // The data must be in place before Init, which draws from the row's copy.
        row->SetData(bonuses);
        row->Init();
    }
}
