#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Math.h"
#include "engine/render/Atlas.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layers.h"

namespace engine {

class Camera;
class DrawList;
class Renderer;

/// A camera's view, worked out once for a frame.
struct View {
    explicit View(const Camera& camera);

    /// How far in front of the camera a point is.
    float DepthOf(Vec3 world) const { return glm::dot(world - position, forward); }
    /// Pixels to a world unit, at that point.
    float PixelsPerUnit(Vec3 world) const;
    /// False when the sphere lies wholly outside the view.
    bool Sees(Vec3 center, float radius) const;
    /// From 0 in clear air to 1.
    float FogAt(Vec3 world) const { return Clamp01((DepthOf(world) - fogStart) * fogPerUnit); }

    const Camera* camera;
    Vec3 position, right, up, forward;
    LayerMask layers;
    bool orthographic;
    /// As Camera::HalfHeight.
    Vec2 halfSize;
    float pixelHeight;
    float nearPlane, farPlane;
    float fogStart;
    /// 0 without fog.
    float fogPerUnit;
};

struct BatchVertex {
    Vec3 position;
    Vec2 uv;
    /// Not premultiplied.
    Color color;
};

/// Collects the blended triangles of canvases, text, sprites, lines and particles for one camera. They are drawn in
/// the order of adding, from both sides. Clipping and materials cost no draw call; only another atlas page does.
/// Each renderer finds it with no transform, clip or material set.
class Batch {
public:
    /// For triangles of plain colour: their texture coordinates are ignored.
    static constexpr int kNoImage = -1;

    Batch(const View& view, DrawList& list) : view_(view), list_(list) {}

    const View& GetView() const { return view_; }
    /// Pixels to a unit of the present transform, at its origin: the resolution that images and glyphs need.
    float PixelsPerUnit() const;

    /// From the positions that are added to the world.
    void SetTransform(const Mat4& localToWorld) { state_.transform = localToWorld; }
    /// Cuts off what lies outside a rectangle of world x and y.
    void SetClip(std::optional<Rect> clip) { state_.clip = clip; }
    void SetMaterial(Material material);
    /// Adds light instead of covering, as an additive material does.
    void SetAdditive() { state_.shader = Material::Shader::Additive; }
    /// The space of a hole material's parameters.
    void SetCanvas(const Mat4& canvasToWorld) { state_.canvas = canvasToWorld; }

    void AddTriangle(int page, const BatchVertex& a, const BatchVertex& b, const BatchVertex& c);
    /// The corners go round the quad.
    void AddQuad(int page, const BatchVertex& a, const BatchVertex& b, const BatchVertex& c, const BatchVertex& d);
    /// These three lie in the plane z = 0.
    void AddRect(const Rect& rect, Color color);
    void AddImage(const Rect& rect, const AtlasRegion& region, Color color);
    /// Stretched over the rectangle, at a fitting resolution. An empty sprite is plain white.
    void AddSprite(const Rect& rect, Sprite sprite, Color color);

    /// Draws another renderer here and now instead of in its own turn, under the present clip. A canvas does this
    /// for the particles among its children, so that what comes later in the hierarchy covers them. Solid models and
    /// renderers that the camera does not see are left alone.
    void DrawNested(Renderer& renderer);

    /// Draws every renderer that the camera sees, in order.
    void DrawScene();
    /// For solid triangles.
    DrawList& List() const { return list_; }

private:
    struct State {
        Mat4 transform;
        Mat4 canvas;
        std::optional<Rect> clip;
        Material material;
        Material::Shader shader = Material::Shader::Transparent;
        Color tint;
        bool onTop = false;
    };
    struct Polygon;

    bool Shows(const Renderer& renderer) const;
    void Draw(Renderer& renderer, const State& state);
    void AddPolygon(int page, Polygon& polygon);
    void EmitAroundHole(int page, const Polygon& polygon);
    void Emit(int page, const Polygon& polygon);

    const View& view_;
    DrawList& list_;
    State state_;
    std::uint64_t serial_ = NextSerial();
    static std::uint64_t NextSerial();
};

}  // namespace engine
