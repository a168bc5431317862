/*
 * Registers the gift icon's component and requires its labels and picture to be bound by name.
 */
#include "game/economy/airdrop/UIGiftItem.h"

#include "game/screens/common/Toolkit.h"

namespace zubgame::art {

REGISTER_COMPONENT(UIGiftItem);

void UIGiftItem::Describe(Fields& fields) {
    REQUIRE_NAMED(fields, IconNameText, GiftIcon, CoinInfoText, SoldierInfoText);
}

}  // namespace zubgame::art
