#pragma once

#include "game/EngineTypes.h"

namespace zubg_brannock::guide {

/// Slides a hand from one object of the field to where a finger lets it go onto another, over and over, to ask for a
/// drag.
class FingerSwapAnim : public Component {
public:
    /// `seenBy` shows the two objects; the hand moves in `area`, which `areaCamera` shows.
    void StartSwap(SceneObject* target, SceneObject* source, Camera* seenBy, Camera* areaCamera, UiRect* area);
    void StopSwap();

    /// Null unless it is running.
    SceneObject* Source() const { return trfSource; }
    SceneObject* Target() const { return trfTarget; }

private:
    void OnFrame() override;
    void SetInitPos();
    Vec3 PlaceOver(const SceneObject* object) const;
    /// Where a player's finger lets go for the source to land on the target.
    Vec3 PlaceToLetGo() const;

    Ref<SceneObject> trfTarget, trfSource;
    Ref<Camera> targetCamera;
    Ref<UiRect> rect;
    Ref<Camera> uiCamera;
    bool animStarted = false;
    bool moving = false;
    /// The pending restart.
    Tween tween;
};

}  // namespace zubg_brannock::guide
