#include "game/guide/FingerSwapAnim.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRect.h"

namespace zubg_brannock::guide {
namespace {

/// In canvas units.
constexpr float kSpeed = 100;
constexpr float kArrivalDistance = 2;
constexpr float kRestTime = 1.2f;
/// Just in front of the target, where the hand hides little of it.
const Vec3 kBeforeTarget{0, 0, -1};

}  // namespace

REGISTER_COMPONENT(FingerSwapAnim);

void FingerSwapAnim::StartSwap(SceneObject* target, SceneObject* source, Camera* seenBy, Camera* areaCamera,
                               UiRect* area) {
    Log::Info("StartSwap");
    tween.Kill();
    trfTarget = target;
    trfSource = source;
    targetCamera = seenBy;
    uiCamera = areaCamera;
    rect = area;
    animStarted = moving = true;
    SetEnabled(true);
    SetInitPos();
}

void FingerSwapAnim::StopSwap() {
    animStarted = false;
    trfTarget = trfSource = nullptr;
    targetCamera = uiCamera = nullptr;
    rect = nullptr;
    SetEnabled(false);
    tween.Kill();
}

/// At the source's feet in the middle of its cell: pressing there picks it up, even with a piece standing in front of
/// it.
void FingerSwapAnim::SetInitPos() {
    if (trfSource) Owner()->SetLocalPosition(PlaceOver(trfSource->Position()));
}

Vec3 FingerSwapAnim::PlaceOver(Vec3 point) const {
    return {rect->WorldToLocal(point, targetCamera, uiCamera), 0};
}

void FingerSwapAnim::OnFrame() {
    if (!animStarted || !moving || !trfTarget) return;
    const Vec3 goal = PlaceOver(trfTarget->Position() + kBeforeTarget);
    Owner()->SetLocalPosition(MoveTowards(Owner()->LocalPosition(), goal, kSpeed * Time::Delta()));
    if (glm::distance(Owner()->LocalPosition(), goal) > kArrivalDistance) return;

    moving = false;
    Owner()->SetActive(false);
    tween = After(kRestTime, [this] {
        moving = true;
        Owner()->SetActive(true);
        SetInitPos();
    });
}

}  // namespace zubg_brannock::guide
