/*
 * Shows a pack of coins and soldiers and passes a tap with its row to WindowDataController.
 * SetData must come before Init, which reads the row and asks the board for room.
 */
#include "game/economy/shop/items/ShopGiftItem.h"

#include "game/board/PlayerDrapScene.h"
#include "game/economy/shop/WindowDataController.h"
#include "game/screens/UIGray.h"
#include "game/screens/UIUtil.h"
#include "game/screens/common/Captions.h"
#include "game/screens/common/Toolkit.h"

using namespace zubgame::art;

void ShopGiftItem::OnAttached() {
    uIItem = Owner()->RequireComponent<UIShopGiftItem>();
    uIItem->GetBtn->onClick.Connect(this, [this] { WindowDataController::Instance()->RareItemBtnClick(currData); });
}

void ShopGiftItem::Init() {
    const auto soldierText = [this](std::size_t index) -> std::string {
        // A pack with fewer than two soldiers leaves the spare label blank instead of reading past
        // the list.
        if (index >= currData.value3.size()) return {};
        return std::string(Trim(
            Format(Translate("D_Solider"), currData.value1, UIUtil::getSoldierNameByType(currData.value3[index]), 1)));
    };
    uIItem->CoinText->SetText(std::string(Trim(Format(Translate("D_Coin"), Captions::Amount(currData.value5)))));
    uIItem->MageText->SetText(soldierText(0));
    uIItem->PaladinText->SetText(soldierText(1));

    // All the soldiers must fit at once: with room for 1 and a pack of 2, the price is hidden, the
    // no-room state shows and the button is unusable.
    const bool fits = PlayerDrapScene::Instance()->GetSimpleLatticeNum() >= std::ssize(currData.value3);
    const std::string price(Trim(WindowDataController::GetPrice(currData)));
    Captions::ShowOrHide(uIItem->PriceText, fits ? price : "");
    uIItem->BtnNoGridState->SetActive(!fits);
    UIGray::SetUsable(uIItem->GetBtn, fits);
}
