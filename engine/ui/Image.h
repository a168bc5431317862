#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A sprite, nine-sliced when it has borders, or a plain rectangle without one. It can show a part, as a bar or a pie.
class Image final : public Graphic {
public:
    /// Where the shown part grows from. Radial goes clockwise from twelve o'clock.
    enum class Fill { None, Left, Right, Bottom, Top, Radial };

    Sprite GetSprite() const { return sprite_; }
    void SetSprite(Sprite sprite) { sprite_ = sprite; }
    float FillAmount() const { return fillAmount_; }
    /// Held to 0..1.
    void SetFillAmount(float amount) { fillAmount_ = amount > 0 ? std::min(amount, 1.f) : 0; }

    void Draw(Batch& batch, Color tint) override;
    void Describe(Fields& fields) override;

    Fill fill = Fill::None;
    bool keepAspect = false;
    float borderScale = 1;

private:
    Rect DrawnArea() const;

    Sprite sprite_;
    float fillAmount_ = 1;
};

}  // namespace engine
