#pragma once

#include "game/EngineTypes.h"

namespace zubg_brannock::guide {

/// Keeps a piece of the user interface over an object of the field while the camera moves.
class FixUIPos : public Component {
public:
    /// `seenBy` shows the target; this object moves in `area`, which `areaCamera` shows.
    void Follow(SceneObject* target, Camera* seenBy, UiRect* area, Camera* areaCamera);
    void StopFollow();

private:
    void OnFrame() override;

    Ref<SceneObject> followTarget;
    bool following = false;
    Ref<Camera> targetCamera;
    Ref<UiRect> rect;
    Ref<Camera> uiCamera;
};

}  // namespace zubg_brannock::guide
