#pragma once

#include <string>

#include "engine/core/RunState.h"
#include "game/EngineTypes.h"

namespace zubg_brannock::guide {

class HollowOutMask;

/// What the tutorial draws with, from the back to the front: the mask, the objects of the field that are lifted above
/// it, and the hand and the dialogs. Local positions are in Frame().
class GuideEnv : public Component {
public:
    /// Objects on this layer are drawn above the mask.
    static constexpr char kLiftedLayer[] = "GuideElement";

    void Describe(Fields& fields) override;

    /// Covers the screen but for the target, which may be null.
    void ActiveMask(UiRect* target);
    void DisableMask();

    SceneObject* trfHand() const { return *isAltarTeach ? trfHandTop : trfHandOld; }
    /// The hand swipes from one object of the field to another.
    void StartHandAnim(SceneObject* source, SceneObject* target, Camera* targetCamera, UiRect* rect, Camera* uiCamera);
    void StopHandAnim();
    /// The hand taps.
    void ShowHandInWorld(Vec3 position);
    void ShowHand(float x, float y);
    void HideHand();

    /// The position is that of the middle of the dialog's lower edge.
    void ShowDialog(std::string text, float x, float y);
    void HideDialog();
    void DialogFollowTarget(SceneObject* target, Camera* targetCamera, UiRect* rect, Camera* uiCamera);
    void ShowStoryBoard(bool show);

    /// The rectangle of the whole screen, in which the hands and the dialogs stand.
    UiRect* Frame() const;

    Ref<Camera> guideUICam, guideGameCam;
    Ref<Canvas> uiCanvas;
    Ref<HollowOutMask> guideMask;
    Ref<UiRect> trfDialog;
    Ref<Label> textDialog;
    Ref<SceneObject> storyBoard;
    Ref<SceneObject> trfHandOld, trfHandTop;
    /// Holds the board's drop signs while the altar's lesson borrows them.
    Ref<SceneObject> altarTrachObj;
    Ref<UiRect> altarTeachText;
    /// The altar's lesson has a hand of its own.
    static inline RunStatic<bool> isAltarTeach;

    // Nothing uses this yet.
    void ShowDialogInWorld(std::string text, Vec3 position);

private:
    void PlayHand(std::string_view state);
};

}  // namespace zubg_brannock::guide

using zubg_brannock::guide::GuideEnv;
