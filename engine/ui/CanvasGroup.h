#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// Fades everything on and below its object. A group that is faded out still catches touches, unless told otherwise.
class CanvasGroup final : public Component {
public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = Clamp01(alpha); }

    void Describe(Fields& fields) override;

    /// False lets touches pass through the whole group.
    bool blocksTouches = true;

private:
    float alpha_ = 1;
};

}  // namespace engine
