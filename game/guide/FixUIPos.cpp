/*
 * Between Follow and StopFollow, converts the target's position into a point of the area on each
 * frame and makes it this object's local position.
 */
#include "game/guide/FixUIPos.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRect.h"

namespace zubg_brannock::guide {

REGISTER_COMPONENT(FixUIPos);

void FixUIPos::Follow(SceneObject* target, Camera* seenBy, UiRect* area, Camera* areaCamera) {
    followTarget = target;
    targetCamera = seenBy;
    rect = area;
    uiCamera = areaCamera;
    following = true;
    SetEnabled(true);
}

void FixUIPos::StopFollow() {
    followTarget = nullptr;
    targetCamera = uiCamera = nullptr;
    rect = nullptr;
    following = false;
    SetEnabled(false);
}

void FixUIPos::OnFrame() {
    // The area is not checked here, so Follow must be given one with the target.
    if (following && followTarget)
        Owner()->SetLocalPosition({rect->WorldToLocal(followTarget->Position(), targetCamera, uiCamera), 0});
}

}  // namespace zubg_brannock::guide
