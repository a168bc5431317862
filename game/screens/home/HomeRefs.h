#pragma once

#include "game/screens/common/UIRefs.h"

// The parts of the home screen's small panels. The code finds the same parts by path.
namespace zubgame::art {

class UIAnnouncement : public UIRefs {
public:
    void Describe(Fields& fields) override;

    Ref<Label> ContectText;
    Ref<Image> ContectIcon;
};

class UIDoubleCoinWindow : public UIRefs {
public:
    void Describe(Fields& fields) override;

    Ref<Button> CloseBtn, GetBtn;
};

class UIDoubleSpeedWindow : public UIDoubleCoinWindow {};

}  // namespace zubgame::art
