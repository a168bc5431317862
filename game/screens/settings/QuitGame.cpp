/*
 * Watches for the Escape key frame by frame and puts up or takes away a quit confirmation.
 * confirmWin is both the window and the state: while it is null a press builds a new one,
 * otherwise the press destroys it.
 */
#include "game/screens/settings/QuitGame.h"

#include "device/standin/Sheet.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/foundation/util/AppUtil.h"
#include "game/screens/UITipsWindow.h"

namespace Zub::Misc {

void QuitGame::OnFrame() {
    // A video or the store is another program, and has the key to itself.
    if (!Input::WasPressed(Key::Escape) || device::Sheet::IsOpen()) return;
    confirmWin ? Dismiss() : Show();
}

void QuitGame::Show() {
    const Template confirmation = Template::Load("UI/UIQuitGameConfirm");
    if (!confirmation) return;
    confirmWin = confirmation.Instantiate();
    const auto* dialog = confirmWin->GetComponentInChildren<zubgame::art::UITipsWindow>();
    if (!dialog) return;
    dialog->CloseBtn->onClick.Connect(this, &QuitGame::Dismiss);
    dialog->NoBtn->onClick.Connect(this, &QuitGame::Dismiss);
    dialog->YesBtn->onClick.Connect(this, &zubgame::utils::AppUtil::Terminate);
}

void QuitGame::Dismiss() {
    // The reference is emptied before the window goes, so a further call finds null and does
    // nothing.
    if (SceneObject* window = std::exchange(confirmWin, nullptr)) window->Destroy();
}

}  // namespace Zub::Misc
