/*
 * Fills the view of one attribute task from the model that SetData stores, so SetData has to come
 * before init. The state picks the look: a locked task shows nothing more, a current one also gets
 * its progress from DoTwice, and a finished one shows the completed bar.
 */
#include "game/economy/shop/items/ShopAdditonItem.h"

#include "game/economy/shop/ShopRefs.h"
#include "game/screens/UIUtil.h"
#include "game/screens/common/Captions.h"
#include "game/screens/common/Toolkit.h"

using namespace zubgame::art;

void ShopAdditonItem::init() {
    const auto* uIItem = Owner()->RequireComponent<UIShopAdditonItem>();
    const bool locked = currModel.State == ShopBuff::kLocked;
    uIItem->LockedState->SetActive(locked);
    uIItem->NormalState->SetActive(!locked);
    if (locked) return;

    const ShopBuffData& row = currModel.data;
    uIItem->EnergyBarCompletedState->SetActive(currModel.State == ShopBuff::kDone);
    if (currModel.State == ShopBuff::kCurrent) DoTwice();
    Captions::ShowSoldier(row.type, uIItem->SoldierIcon, uIItem->SoldierNameText);
    uIItem->ConditionText->SetText(Format(Translate("D_AttributeConditions"), UIUtil::Highlighted(row.num)));
    uIItem->PropertyDesText->SetText(UIUtil::GetAtrributeByType(row.attributetype));
    uIItem->PropertyValueText->SetText(Format("+{0}%", row.percentage));
    uIItem->NewLable->SetActive(currModel.isNewBuff);
}

void ShopAdditonItem::DoTwice() {
    const auto* uIItem = Owner()->RequireComponent<UIShopAdditonItem>();
    uIItem->ProgressText->SetText(Format("{0}/{1}", currModel.currTimes, currModel.data.num));
    // Three videos out of five fill the bar to 0.6. The floor of 1 avoids a division by zero when
    // the task asks for none.
    uIItem->EnergyBar_->SetFillAmount(static_cast<float>(currModel.currTimes) /
                                      static_cast<float>(std::max(currModel.data.num, 1)));
}
