#pragma once

#include <array>

#include "engine/animation/Animator.h"
#include "game/EngineTypes.h"

class DropEffectController;

/// The altar beside the board. It takes the soldiers that are dropped on it, and a tap opens its screen. It rises
/// with each field and sinks when the battle starts.
class AltarItem : public Component, public AnimationEventListener {
public:
    static constexpr char kTag[] = "Altar";

    enum class EffectType {
        Init,
        Idle,
        drag,    ///< A piece is being held.
        work,    ///< It has been sold.
        Tigger,  ///< It is over the altar.
        die,
    };

    void Describe(Fields& fields) override;

    void SetEffectByType(EffectType type, bool isShow);
    /// Lets the price of a sale rise from the altar, while the camera holds still.
    void ShowSellJadePrice(int price);
    /// Hands the signs and the camera back at once, for the next piece.
    void CutSaleShort();
    void HideSelf();
    /// Has the camera follow its targets again and zoom out, or stand still.
    static void SetCameraMultiTargetObjectiveEnable(bool isEnable);
    /// From the close-up of a drag back to the whole field.
    static void ZoomOutToTheField();

    void OnAnimationEvent(std::string_view name) override;

private:
    void OnEnabled() override;
    void OnFrame() override;
    void AnimaForDie();
    void EndPriceRise();
    bool IsTouchBeginning() const;
    bool IsUnderScreenPoint(Vec2 point) const;
    void OnPointerClick();
    void StartAltarTeachMode2();
    void EndTapLesson();

    Ref<SceneObject> AriseObj, IdleObj, DieObj, IdleObj1, DieSoldier, TiggerObj;
    std::array<Ref<SceneObject>, 6> selfObjs;
    Ref<DropEffectController> DropEffect;
    Vec3 selfTrans;
    Vec3 selfScale{1};
    Ref<Animator> anima;
    /// A copy of DieObj that outlasts the altar.
    Ref<SceneObject> flash;
    /// The price's rise.
    Tween t;

    /// A touch began on the altar, is still held, and where it was last.
    bool isClickAltar = false;
    bool istouchdown = false;
    Vec2 touckDownVe3;
    /// The tutorial's tap step has begun, and its hand is still to come.
    bool isFingersing = false;
    Tween clickAltarTween;
};
