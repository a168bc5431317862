/*
 * Closing sends the hide message for the mask and nothing more.
 */
#include "game/screens/BaseWindow.h"

#include "game/foundation/EventUtil.h"
#include "game/foundation/Messages.h"

void BaseWindow::Close() {
    EventUtil::Send(Msg::kWindowsMask, WindowsMask::kHide);
}
