/*
 * Fills the shop's goods with texts, icons and button states, and passes taps on to
 * WindowDataController. Each view finds its holder and connects its button in OnAttached; after
 * that the window hands it a copy of the data and asks it to draw. Because the views work on
 * copies, a change made elsewhere shows only after the data has been set and drawn again. Goods
 * that put soldiers on the board are greyed out while there is no room for them, whereas coins
 * need none.
 */
#include "game/economy/shop/ShopItems.h"

#include "game/board/PlayerDrapScene.h"
#include "game/economy/shop/WindowDataController.h"
#include "game/foundation/EventUtil.h"
#include "game/foundation/GuideEvent.h"
#include "game/foundation/Messages.h"
#include "game/foundation/save/Sav.h"
#include "game/screens/UIGray.h"
#include "game/screens/UIUtil.h"
#include "game/screens/common/Captions.h"
#include "game/screens/common/Toolkit.h"
#include "game/screens/common/VideoOffer.h"
#include "game/services/ads/AdTag.h"
#include "game/services/ads/SDK_Pramater.h"

using namespace zubgame::art;

namespace {

bool HasRoom() {
    return PlayerDrapScene::Instance()->HasFreeCell();
}

/// An empty text hides the label.
void Show(Label* label, std::string text) {
    label->Owner()->SetActive(!text.empty());
    label->SetText(std::move(text));
}

}  // namespace

void ShopDaliyElectionItem::OnAttached() {
    uIItem = Owner()->RequireComponent<UIShopDaliyElectionItem>();
    uIItem->GetSoldierBtn->onClick.Connect(this, &ShopDaliyElectionItem::OnBtnClick);
}

// Exactly one of the three button states is active afterwards: sold out, no room, or free. Sold
// out takes precedence over a full board, and ForceFree overrules both.
void ShopDaliyElectionItem::RefreshView() {
    Captions::ShowSoldier(currData.type, uIItem->SoldierIcon, uIItem->SoldierNameText);
    uIItem->SoldierLevelText->SetText(Captions::Level(currData.level));
    const bool soldOut = currData.state == WindowDataController::kTaken && !ForceFree;
    // The tutorial allows no other tap, so its gift must work even on a full board; the soldier then waits.
    const bool usable = ForceFree || (!soldOut && HasRoom());
    uIItem->BtnSoldOutState->SetActive(soldOut);
    uIItem->BtnNoGridState->SetActive(!soldOut && !usable);
    uIItem->BtnFreeState->SetActive(usable);
    // The icon is hidden for the gift, which is the one case that plays no video.
    uIItem->BtnFreeState->Require("Icon")->SetActive(!ForceFree);
    UIGray::SetUsable(uIItem->GetSoldierBtn, usable);
}

void ShopDaliyElectionItem::OnBtnClick() {
    // Clears the gift flag as it is read, so the gift is given once and later taps go to the
    // video. The flag must be down before RefreshView below, which would otherwise not show the
    // soldier as sold out.
    if (!std::exchange(ForceFree, false))
        return WindowDataController::DailyOffer(currData).Play(AdTag::kShopDailyPrefix + std::to_string(currData.order),
                                                               0, currData.type, AdPlacement::kShopDaily);
    // Held to the end of the method, so that it spans the guide's step, the redraw and the closing
    // of the window.
    const Sav::Batch giftAndLessonTogether;
    WindowDataController::Instance()->HandleShoppingGuide();
    // Marks this view's own copy as taken, which is what RefreshView reads.
    SetState(WindowDataController::kTaken);
    RefreshView();
    GuideEvent::SendAction(GuideAction::kFreeShopEnd);
    WindowDataController::CloseWindow();
}

void ShopFreeZoneItem::OnAttached() {
    uIItem = Owner()->RequireComponent<UIShopFreeZoneItem>();
    uIItem->GetBtn->onClick.Connect(this, [this] {
        // Tested at the tap as well, since the entry may still be waiting for its next turn.
        if (currData.state == WindowDataController::kAvailable)
            WindowDataController::Instance()->FreeViewBtnClick(currData);
    });
}

void ShopFreeZoneItem::OnEnabled() {
    // Listens only while enabled; each tick redraws the remaining time and nothing else.
    EventUtil::Subscribe(Msg::kMainTime, {this, &ShopFreeZoneItem::TimeRunning});
}

void ShopFreeZoneItem::OnDisabled() {
    EventUtil::Unsubscribe(Msg::kMainTime, {this, &ShopFreeZoneItem::TimeRunning});
}

void ShopFreeZoneItem::SetData(ShopItemData entry, FreeGoodsType type) {
    currData = std::move(entry);
    goodsType = type;
}

// Needs SetData first. Coins show an amount and no level, soldiers a level and no amount; passing
// an empty text to Show hides the label that does not apply.
void ShopFreeZoneItem::Init() {
    const bool coins = goodsType == FreeGoodsType::Coin;
    uIItem->SoldierNameText->SetText(coins ? Captions::Coins() : Format(Translate("D_FreeZoneInfo"), currData.level));
    uIItem->SoldierIcon->SetSprite(UIUtil::GetSoldierSprite(coins ? IconKey::kCoin : IconKey::kCard));
    Show(uIItem->SoldierLevelText, coins ? "" : Captions::Level(currData.level));
    Show(uIItem->CoinValueText, coins ? Captions::Amount(WindowDataController::CoinsForVideo()) : "");

    const bool usable = coins || HasRoom();
    uIItem->BtnFreeState->SetActive(usable);
    uIItem->BtnNoGridState->SetActive(!usable);
    UIGray::SetUsable(uIItem->GetBtn, usable);
    ShowTimeLeft();
}

// Swaps the whole button for the countdown while the entry is not available. It runs on every
// tick, but reads the state from the copy, so the button comes back only when SetData has brought
// a new state.
void ShopFreeZoneItem::ShowTimeLeft() {
    const bool available = currData.state == WindowDataController::kAvailable;
    uIItem->GetBtn->Owner()->SetActive(available);
    Show(uIItem->NextFreeTimeText, available ? "" : WindowDataController::GetTimeStrByType(currData.id));
}

void ShopRareZoneItem::OnAttached() {
    uIItem = Owner()->RequireComponent<UIShopRareZoneItem>();
    uIItem->GetBtn->onClick.Connect(this,
                                    [this] { WindowDataController::Instance()->RareItemBtnClick(currData.shopData); });
}

void ShopRareZoneItem::Init() {
    const ShopData& row = currData.shopData;
    const bool coins = row.goodsInfo == ShopGoods::kCoinPack;
    // The soldier type is the first entry of value3. A row without entries gives an empty type
    // instead of reading past the end.
    const std::string type = row.value3.empty() ? "" : row.value3.front();
    uIItem->SoldierNameText->SetText(coins ? Captions::Coins() : UIUtil::getSoldierNameByType(type));
    uIItem->SoldierIcon->SetSprite(UIUtil::GetSoldierSprite(coins ? IconKey::kCoin : type));
    Show(uIItem->CoinValueText, coins ? Captions::Amount(WindowDataController::CoinsInPack()) : "");
    Show(uIItem->SoldierLevelText, coins ? "" : Captions::Level(row.value1));
    uIItem->SaleDesText->SetText(
        coins ? "" : Format(Translate("D_Shop_Hint"), row.value1, UIUtil::getSoldierNameByType(type)));

    const bool usable = coins || HasRoom();
    // The coin pack counts as reduced when value5 is above 0, a soldier whenever there is room for
    // it. The sale label and the original price appear and vanish together on this.
    const bool reduced = coins ? row.value5 > 0 : usable;
    const std::string price = WindowDataController::GetPrice(row);
    // The price gives way to the notice about the full board, so the two are never shown at once.
    Show(uIItem->CurrentPriceText, usable ? price : "");
    uIItem->OriginalPriceText->SetText(WindowDataController::GetOriginalPrice(price));
    uIItem->OriginalPrice->SetActive(reduced);
    uIItem->SaleLable->SetActive(reduced);
    uIItem->BtnNoGridState->SetActive(!usable);
    UIGray::SetUsable(uIItem->GetBtn, usable);
}

void ShopGiftItem::OnAttached() {
    uIItem = Owner()->RequireComponent<UIShopGiftItem>();
    uIItem->GetBtn->onClick.Connect(this, [this] { WindowDataController::Instance()->RareItemBtnClick(currData); });
}

void ShopGiftItem::Init() {
    const auto soldierText = [this](std::size_t index) -> std::string {
        // A pack may name fewer soldiers than there are labels; the spare label then gets an empty
        // text.
        if (index >= currData.value3.size()) return {};
        return std::string(Trim(
            Format(Translate("D_Solider"), currData.value1, UIUtil::getSoldierNameByType(currData.value3[index]), 1)));
    };
    uIItem->CoinText->SetText(std::string(Trim(Format(Translate("D_Coin"), Captions::Amount(currData.value5)))));
    uIItem->MageText->SetText(soldierText(0));
    uIItem->PaladinText->SetText(soldierText(1));

    // The whole pack must fit: two entries in value3 need two free cells, and with one the button
    // is greyed out. All entries count here, even beyond the two that have a label.
    const bool fits = PlayerDrapScene::Instance()->GetSimpleLatticeNum() >= std::ssize(currData.value3);
    const std::string price(Trim(WindowDataController::GetPrice(currData)));
    Show(uIItem->PriceText, fits ? price : "");
    uIItem->BtnNoGridState->SetActive(!fits);
    UIGray::SetUsable(uIItem->GetBtn, fits);
}
