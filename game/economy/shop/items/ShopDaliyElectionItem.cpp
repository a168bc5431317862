/*
 * Fills one card of the shop's daily soldiers and handles its button. RefreshView draws from
 * currData and ForceFree, so both must be set before it is called. A normal tap plays a video
 * offer, while a tap with ForceFree set marks the soldier taken on the spot and closes the window.
 */
#include "game/economy/shop/items/ShopDaliyElectionItem.h"

#include "game/board/PlayerDrapScene.h"
#include "game/economy/shop/WindowDataController.h"
#include "game/foundation/GuideEvent.h"
#include "game/foundation/save/Sav.h"
#include "game/screens/UIGray.h"
#include "game/screens/common/Captions.h"
#include "game/screens/common/Toolkit.h"
#include "game/screens/common/VideoOffer.h"
#include "game/services/ads/AdTag.h"
#include "game/services/ads/SDK_Pramater.h"

using namespace zubgame::art;

void ShopDaliyElectionItem::OnAttached() {
    uIItem = Owner()->RequireComponent<UIShopDaliyElectionItem>();
    uIItem->GetSoldierBtn->onClick.Connect(this, &ShopDaliyElectionItem::OnBtnClick);
}

void ShopDaliyElectionItem::RefreshView() {
    Captions::ShowSoldier(currData.type, uIItem->SoldierIcon, uIItem->SoldierNameText);
    uIItem->SoldierLevelText->SetText(Captions::Level(currData.level));
    const bool soldOut = currData.state == WindowDataController::kTaken && !ForceFree;
    // The tutorial allows no other tap, so its gift must work even on a full board; the soldier then waits.
    const bool usable = ForceFree || (!soldOut && PlayerDrapScene::Instance()->HasFreeCell());
    // Exactly one of the three button states shows: ForceFree rules out sold out, and sold out
    // rules out usable.
    uIItem->BtnSoldOutState->SetActive(soldOut);
    uIItem->BtnNoGridState->SetActive(!soldOut && !usable);
    uIItem->BtnFreeState->SetActive(usable);
    uIItem->BtnFreeState->Require("Icon")->SetActive(!ForceFree);
    UIGray::SetUsable(uIItem->GetSoldierBtn, usable);
}

void ShopDaliyElectionItem::OnBtnClick() {
    // The exchange spends the gift on the first tap. ForceFree must be false before RefreshView
    // runs below, or the card would show as free and not as sold out.
    if (!std::exchange(ForceFree, false))
        return WindowDataController::DailyOffer(currData).Play(AdTag::kShopDailyPrefix + std::to_string(currData.order),
                                                               0, currData.type, AdPlacement::kShopDaily);
    const Sav::Batch giftAndLessonTogether;
    WindowDataController::Instance()->HandleShoppingGuide();
    SetState(WindowDataController::kTaken);
    RefreshView();
    GuideEvent::SendAction(GuideAction::kFreeShopEnd);
    WindowDataController::CloseWindow();
}
