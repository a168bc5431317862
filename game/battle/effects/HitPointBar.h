#pragma once

#include "game/EngineTypes.h"

namespace zubdemo::vorn {

/// The bar over a boss or a duelling general. Its first child trails behind the second, to show what a blow took.
class HitPointBar : public Component {
public:
    /// A new bar that fades in, behind all else in `parent`.
    static HitPointBar* Create(Template origin, SceneObject* parent);

    void Dye(bool isEnemy);
    /// Called in every physics step.
    void Show(float fraction, Vec3 unitPosition);

private:
    void OnAttached() override;

    Ref<Image> trailing_, fill_;
};

}  // namespace zubdemo::vorn
