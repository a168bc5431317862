#pragma once

#include <optional>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

/// An image in the world. Without a sprite it is a plain rectangle.
class SpriteRenderer : public Renderer {
public:
    /// In its object's x/y plane, in its x/z plane with the image's top towards z, or always facing the camera.
    enum class Facing { Upright, Flat, Camera };

    Bounds LocalBounds() const override;
    /// Where the ray meets the rectangle; none when it misses. One that faces the camera counts as upright.
    std::optional<float> DistanceAlongRay(const Ray& ray) const;
    void Draw(Batch& batch) override;
    void Describe(Fields& fields) override;

    // For tweens.
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }

    Sprite sprite;
    Color color;
    Facing facing = Facing::Upright;
    /// In world units. Left out, 100 units of the sprite make one.
    std::optional<Vec2> size;
    Vec2 pivot{0.5f};

private:
    Rect LocalRect() const;
};

}  // namespace engine
