#include "game/guide/FingerSwapAnim.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRect.h"
#include "game/battle/BattleController.h"
#include "game/board/DragLimits.h"
#include "game/board/SoldierDrag.h"

namespace zubg_brannock::guide {
namespace {

/// In canvas units.
constexpr float kSpeed = 100;
constexpr float kArrivalDistance = 2;
constexpr float kRestTime = 1.2f;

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

void FingerSwapAnim::SetInitPos() {
    if (trfSource) Owner()->SetLocalPosition(PlaceOver(trfSource));
}

/// At the object's feet in the middle of its cell: pressing there picks it up, even with a piece standing in front of
/// it.
Vec3 FingerSwapAnim::PlaceOver(const SceneObject* object) const {
    return {rect->WorldToLocal(object->Position(), targetCamera, uiCamera), 0};
}

/// The held source floats beside the finger, and a board piece is held in the close-up that picking it up zooms to,
/// while the hand is drawn before that.
Vec3 FingerSwapAnim::PlaceToLetGo() const {
    const bool closesIn = trfSource && trfSource->GetComponent<SoldierDrag>();
    const float lens = closesIn ? zubdemo::vorn::BattleController::kCloseOnBoardFieldOfView : targetCamera->fieldOfView;
    const Vec2 finger = DragLimits::FingerShowingPieceOver(trfTarget->Position(), *targetCamera, lens);
    return {rect->ScreenToLocal(finger, uiCamera).value_or(Vec2{}), 0};
}

void FingerSwapAnim::OnFrame() {
    if (!animStarted || !moving || !trfTarget) return;
    const Vec3 goal = PlaceToLetGo();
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
