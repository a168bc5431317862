/*
 * Shows one consolation offer of the defeat screen and plays its video on a click. SetData has to
 * come before RefreshView, because the view, the exposure and the click all read the stored offer.
 * The click passes on a tag and the offer's id, by which ResultWindow later finds what to grant.
 */
#include "game/screens/result/ResultLoseADItem.h"

#include "game/economy/shop/ShopRefs.h"
#include "game/economy/shop/WindowDataController.h"
#include "game/screens/UIUtil.h"
#include "game/screens/common/Captions.h"
#include "game/screens/common/Toolkit.h"
#include "game/screens/common/VideoOffer.h"
#include "game/services/ads/AdTag.h"

zubgame::art::UIShopDaliyElectionItem* ResultLoseADItem::UIItem() {
    if (uIItem) return uIItem;
    uIItem = Owner()->RequireComponent<zubgame::art::UIShopDaliyElectionItem>();
    // Connected only on the first call. The item is reused from defeat to defeat, and connecting
    // on each refresh would run OnBtnClick several times for one click.
    uIItem->GetSoldierBtn->onClick.Connect(this, &ResultLoseADItem::OnBtnClick);
    return uIItem;
}

void ResultLoseADItem::SetData(ShopItemData offer, bool coins) {
    currData = std::move(offer);
    isCoin = coins;
}

VideoOffer ResultLoseADItem::Offer() const {
    const std::string button = Format("失败广告{0}", currData.id);
    if (!isCoin) return {kDefeatPage, button, "Soldier", UIUtil::getSoldierNameByType2(currData.type)};
    return {kDefeatPage, button, "Coin", "Coin", static_cast<std::uint64_t>(WindowDataController::CoinsForVideo())};
}

void ResultLoseADItem::RefreshView() {
    const auto* view = UIItem();
    view->CoinText->Owner()->SetActive(true);
    // Both kinds of offer write each text, an empty one where it does not apply, since the same
    // item may have shown the other kind before.
    view->CoinText->SetText(isCoin ? Captions::Amount(WindowDataController::CoinsForVideo()) : "");
    view->SoldierLevelText->SetText(isCoin ? "" : Captions::Level(currData.level));
    view->SoldierIcon->SetSprite(UIUtil::GetSoldierSprite(isCoin ? IconKey::kCoin : currData.type));
    view->SoldierNameText->SetText(isCoin ? Captions::Coins() : UIUtil::getSoldierNameByType(currData.type));
    Offer().Expose();
}

void ResultLoseADItem::OnBtnClick() {
    // A fresh copy, so the spelling set below affects the click and not the exposure made in
    // RefreshView.
    VideoOffer offer = Offer();
    // The publisher's click records have this spelling.
    if (!isCoin) offer.rewardType = "Soildier";
    const char* tag = isCoin ? AdTag::kDefeatCoins : AdTag::kDefeatSoldier;
    offer.Play(tag, currData.id, tag);
}
