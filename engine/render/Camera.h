#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {

/// Looks along its object's z axis. Cameras draw in rising order of `depth`, each over the ones before it.
/// The conversions need no graphics. A screen point is in pixels from the bottom left, a viewport point runs from 0 to
/// 1, and the z of either is the distance in front of the camera.
class Camera : public Component {
public:
    /// What is wiped before the camera draws: the picture so far, only its depth, or nothing.
    enum class Clear { Color, Depth, Nothing };

    /// The first running camera whose object is tagged "MainCamera"; null when there is none.
    static Camera* Main();
    /// The running cameras, in drawing order.
    static std::vector<Camera*> All();

    /// Width over height of the camera's part of the screen.
    float Aspect() const;
    Rect PixelRect() const;
    /// Half the height of the view: in world units when orthographic, otherwise at distance 1.
    float HalfHeight() const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    Vec3 WorldToViewport(Vec3 world) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    /// Starts on the near plane.
    Ray ScreenRay(Vec2 point) const;

    /// Takes over the other camera's place, lens and viewport, but not its depth, layers or clearing.
    void CopyViewFrom(const Camera& other);

    void Describe(Fields& fields) override;

    int depth = 0;
    LayerMask layers;
    Clear clear = Clear::Color;
    /// With fog, the fog's colour takes its place.
    Color background{0, 0, 0, 1};
    /// In fractions of the screen.
    Rect viewport{0, 0, 1, 1};
    bool orthographic = false;
    /// Half the view's height.
    float orthographicSize = 5;
    /// Vertical, in degrees.
    float fieldOfView = 60;
    float nearPlane = 0.3f;
    float farPlane = 1000;
    /// On screens narrower than 9:16 the view grows taller, so that it stays as wide as at 9:16.
    bool keepWidth = false;
    bool fog = false;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace engine
