/*
 * Registers the three marker components, which have no behaviour of their own.
 */
#include "game/screens/common/Markers.h"

REGISTER_COMPONENT(WaitingView);
REGISTER_COMPONENT(FightBtnController);

namespace zubdemo::vorn {
REGISTER_COMPONENT(UIController);
}  // namespace zubdemo::vorn
