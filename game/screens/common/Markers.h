#pragma once

#include "game/EngineTypes.h"

// Components that mark objects of the main scene and do nothing yet.

class DoubleClickWindow;

class WaitingView : public Component {};

class FightBtnController : public Component {
public:
    Ref<DoubleClickWindow> coinDbWindow, speedDbWindow;
    Ref<Button> CoinClickBtn, speedClickBtn;
};

namespace zubdemo::vorn {
class UIController : public Component {};
}  // namespace zubdemo::vorn
