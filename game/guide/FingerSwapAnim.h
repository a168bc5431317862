#pragma once

#include "game/EngineTypes.h"

namespace zubg_brannock::guide {

/// Slides a hand from one object of the field to another, over and over, to ask for a drag.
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
    /// Where the hand's fingertip shows that point of the field.
    Vec3 PlaceOver(Vec3 point) const;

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
