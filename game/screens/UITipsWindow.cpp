/*
 * Binds the dialog's parts to scene fields by name, for other code to fill and connect; only the
 * toggle may be left out.
 */
#include "game/screens/UITipsWindow.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"

namespace zubgame::art {

REGISTER_COMPONENT(UITipsWindow);

void UITipsWindow::Describe(Fields& fields) {
    fields.Required("CloseBtn", CloseBtn);
    fields.Required("YesBtn", YesBtn);
    fields.Required("NoBtn", NoBtn);
    fields.Required("TipsText", TipsText);
    fields.Optional("TipsToggle", TipsToggle);
}

}  // namespace zubgame::art
