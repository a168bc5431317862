#pragma once

#include "game/EngineTypes.h"

/// Tells the player what became of their saved progress, above every screen and the tutorial's mask: a save that could
/// not be read and was kept aside at the start, a save file that can no longer be written, or a save folder that went
/// away under the running game. Each is told once, and one at a time; a write failure once each time writes begin to
/// fail.
class SaveNotice : public Component {
private:
    void OnFrame() override;
    void Show(std::string text);
    void Dismiss();

    Ref<SceneObject> window_;
};
