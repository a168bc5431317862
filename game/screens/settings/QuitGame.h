#pragma once

#include "game/EngineTypes.h"

namespace Zub::Misc {

/// The back key asks whether to quit, and a second press takes the question back.
class QuitGame : public Component {
    void OnFrame() override;
    void Show();
    void Dismiss();

    Ref<SceneObject> confirmWin;
};

}  // namespace Zub::Misc
