#pragma once

#include "game/screens/common/UIRefs.h"

namespace zubgame::art {

/// The parts of an icon in the gift box window.
class UIGiftItem : public UIRefs {
public:
    void Describe(Fields& fields) override;

    Ref<Label> IconNameText;
    Ref<Image> GiftIcon;
    Ref<Label> CoinInfoText;
    Ref<Label> SoldierInfoText;
};

}  // namespace zubgame::art
