/*
 * Registers the holders of the small panels' parts and declares those parts as required fields.
 * The double-speed window adds no Describe, so it binds the same two buttons as the double-coin
 * window.
 */
#include "game/screens/home/HomeRefs.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace zubgame::art {

REGISTER_COMPONENT(UIAnnouncement);
REGISTER_COMPONENT(UIDoubleCoinWindow);
REGISTER_COMPONENT(UIDoubleSpeedWindow);

void UIAnnouncement::Describe(Fields& fields) {
    fields.Required("ContectText", ContectText);
    fields.Required("ContectIcon", ContectIcon);
}

void UIDoubleCoinWindow::Describe(Fields& fields) {
    fields.Required("CloseBtn", CloseBtn);
    fields.Required("GetBtn", GetBtn);
}

}  // namespace zubgame::art
