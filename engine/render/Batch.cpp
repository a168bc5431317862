/*
 * Turns what renderers draw into blended triangles in world space and decides the order in which
 * the renderers draw. DrawScene sorts the visible ones and calls Draw, which gives each a fresh
 * state; the renderer then sets transform, clip and material and adds shapes. A shape passes
 * through AddPolygon, which places and clips it, and through EmitAroundHole if its material has a
 * hole, to Emit, which writes triangles to the draw list. State set after a shape is added does
 * not affect that shape.
 */
#include "engine/render/Batch.h"

#include <array>
#include <tuple>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Lighting.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

constexpr int kX = 0, kY = 1;
constexpr float kKeepAbove = 1, kKeepBelow = -1;

enum class Stage { Solid, Blended, SolidOverUi };

/// A renderer's place in a camera's drawing order.
struct Turn {
    Stage stage;
    int sortingOrder;
    Renderer::Pass pass;
    float rank;
    Renderer* renderer;

    bool operator<(const Turn& other) const {
        return std::tie(stage, sortingOrder, pass, rank) <
               std::tie(other.stage, other.sortingOrder, other.pass, other.rank);
    }
};

// Blended renderers are ranked by negated depth, so the farther comes first: depths 10 and 3 give
// -10 and -3. Solid ones go nearest first, and those on the UI layer wait until the blended stage
// is over.
Turn TurnOf(Renderer& renderer, const View& view) {
    const Renderer::Pass pass = renderer.GetPass();
    const SceneObject& object = *renderer.Owner();
    const float depth = view.DepthOf(Vec3{object.WorldMatrix()[3]});
    if (pass != Renderer::Pass::Solid) return {Stage::Blended, renderer.sortingOrder, pass, -depth, &renderer};
    return {object.Layer() == Layers::kUi ? Stage::SolidOverUi : Stage::Solid, renderer.sortingOrder, pass, depth,
            &renderer};
}

}  // namespace

View::View(const Camera& camera)
    : camera(&camera),
      position(camera.Owner()->Position()),
      right(camera.Owner()->Right()),
      up(camera.Owner()->Up()),
      forward(camera.Owner()->Forward()),
      layers(camera.layers),
      orthographic(camera.orthographic),
      halfSize(Vec2{camera.Aspect(), 1} * camera.HalfHeight()),
      pixelHeight(camera.PixelRect().height),
      nearPlane(camera.nearPlane),
      farPlane(camera.farPlane) {
    const Lighting& lighting = Lighting::Current();
    fogStart = lighting.fogStart;
    // Fog from 20 to 70 gives 0.02 a unit, so FogAt is 0.5 at depth 45. The floor of 0.01 avoids a
    // division by zero when both ends are equal.
    fogPerUnit = camera.fog && lighting.fog ? 1 / std::max(lighting.fogEnd - lighting.fogStart, 0.01f) : 0;
}

float View::PixelsPerUnit(Vec3 world) const {
    // In perspective the view's height grows with depth, and halfSize is its half at depth 1. The
    // near plane bounds the depth from below, so that points at or behind the camera give no zero
    // or negative divisor. An orthographic view 10 units high on 1080 pixels gives 108.
    return pixelHeight / (2 * halfSize.y * (orthographic ? 1 : std::max(DepthOf(world), nearPlane)));
}

bool View::Sees(Vec3 center, float radius) const {
    // A shaken viewport uncovers a little more than the view.
    constexpr float kSlack = 1.1f;
    const float depth = DepthOf(center);
    if (depth + radius < nearPlane || depth - radius > farPlane) return false;
    // Measured at the sphere's far side, where a perspective view is widest, so that a sphere
    // partly in view is not dropped.
    const Vec2 reach = halfSize * (kSlack * (orthographic ? 1 : depth + radius)) + radius;
    const Vec3 offset = center - position;
    return std::abs(glm::dot(offset, right)) <= reach.x && std::abs(glm::dot(offset, up)) <= reach.y;
}

/// A convex polygon in world space.
struct Batch::Polygon {
    /// Keeps what lies on one side of a limit of x or y.
    void Cut(int axis, float limit, float side) {
        // Positive on the side that is kept, 0 on the limit.
        const auto inside = [&](const BatchVertex& corner) { return (corner.position[axis] - limit) * side; };
        if (std::all_of(corners.begin(), corners.begin() + count, [&](const auto& c) { return inside(c) >= 0; }))
            return;

        const Polygon whole = *this;
        count = 0;
        // One edge can add two corners, its start and its crossing, so there must be room for
        // both.
        for (int i = 0; i < whole.count && count + 2 <= kMostCorners; ++i) {
            const BatchVertex& from = whole.corners[i];
            const BatchVertex& to = whole.corners[(i + 1) % whole.count];
            if (inside(from) > 0) corners[count++] = from;
            if ((inside(from) > 0) == (inside(to) > 0)) continue;
            // The two values lie on different sides, so the divisor is not 0. From 3 to -1, t is
            // 0.75.
            const float t = inside(from) / (inside(from) - inside(to));
            corners[count] = {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t),
                              Lerp(from.color, to.color, t)};
            // Set outright, because the interpolation may round to a value just off the limit.
            corners[count++].position[axis] = limit;
        }
    }

    /// Each cut adds a corner at most: four by the clip, three by a hole.
    static constexpr int kMostCorners = 13;
    int count = 0;
    std::array<BatchVertex, kMostCorners> corners;
};

// Numbers are not reused, so a mark that an earlier batch left on a renderer does not match a
// later one.
std::uint64_t Batch::NextSerial() {
    static std::uint64_t last = 0;
    return ++last;
}

float Batch::PixelsPerUnit() const {
    const Mat4& m = state_.transform;
    // The lengths of the first two columns are the scales of x and y; the larger decides, so that
    // neither axis lacks pixels.
    return view_.PixelsPerUnit(Vec3{m[3]}) * std::max(glm::length(Vec3{m[0]}), glm::length(Vec3{m[1]}));
}

// Replaces the shader that SetAdditive chose, so SetAdditive has to come after it.
void Batch::SetMaterial(Material material) {
    state_.material = material;
    state_.shader = material.GetShader();
    state_.tint = material.GetColor();
}

void Batch::AddTriangle(int page, const BatchVertex& a, const BatchVertex& b, const BatchVertex& c) {
    Polygon polygon{3, {a, b, c}};
    AddPolygon(page, polygon);
}

void Batch::AddQuad(int page, const BatchVertex& a, const BatchVertex& b, const BatchVertex& c, const BatchVertex& d) {
    Polygon polygon{4, {a, b, c, d}};
    AddPolygon(page, polygon);
}

void Batch::AddRect(const Rect& rect, Color color) {
    AddImage(rect, {kNoImage}, color);
}

void Batch::AddImage(const Rect& rect, const AtlasRegion& region, Color color) {
    const auto corner = [&](Vec2 fraction) {
        return BatchVertex{{rect.Min() + rect.Size() * fraction, 0}, region.Uv(fraction), color};
    };
    AddQuad(region.page, corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1}));
}

void Batch::AddSprite(const Rect& rect, Sprite sprite, Color color) {
    if (!sprite) return AddRect(rect, color);
    // Absolute, since a mirrored rectangle has a negative size.
    const Vec2 stretch = glm::abs(rect.Size()) / sprite.Size();
    AddImage(rect, sprite.Region(PixelsPerUnit() * std::max(stretch.x, stretch.y)), color);
}

void Batch::DrawNested(Renderer& renderer) {
    if (!renderer.IsRunning() || !Shows(renderer) || renderer.GetPass() == Renderer::Pass::Solid) return;
    Draw(renderer, {.clip = state_.clip, .onTop = state_.onTop});
}

void Batch::DrawScene() {
    std::vector<Turn> turns;
    turns.reserve(Renderer::All().size());
    for (Renderer* renderer : Renderer::All())
        if (Shows(*renderer)) turns.push_back(TurnOf(*renderer, view_));
    // Stable, so that renderers with equal turns keep their order in Renderer::All.
    std::stable_sort(turns.begin(), turns.end());
    for (const Turn& turn : turns) Draw(*turn.renderer, {.onTop = turn.pass == Renderer::Pass::Canvas});
}

bool Batch::Shows(const Renderer& renderer) const {
    return renderer.visible && view_.layers.Has(renderer.Owner()->Layer());
}

void Batch::Draw(Renderer& renderer, const State& state) {
    // A renderer draws once in a batch: one that DrawNested has drawn is passed over when its own
    // turn comes.
    if (std::exchange(renderer.drawnInBatch_, serial_) == serial_) return;
    // A nested renderer must not leave its transform or material to the canvas that called it, so
    // the outer state is put back afterwards.
    const State outer = std::exchange(state_, state);
    state_.onTop |= renderer.onTop;
    RunGuarded([&] { renderer.Draw(*this); });
    state_ = outer;
}

void Batch::AddPolygon(int page, Polygon& polygon) {
    for (int i = 0; i < polygon.count; ++i) {
        Vec3& position = polygon.corners[i].position;
        // Moved to the world before the cuts, because the clip and the hole are given in world x
        // and y.
        position = Vec3{state_.transform * Vec4{position, 1}};
    }
    if (state_.clip) {
        for (const int axis : {kX, kY}) {
            polygon.Cut(axis, state_.clip->Min()[axis], kKeepAbove);
            polygon.Cut(axis, state_.clip->Max()[axis], kKeepBelow);
        }
    }
    if (state_.shader == Material::Shader::Hole)
        EmitAroundHole(page, polygon);
    else
        Emit(page, polygon);
}

void Batch::EmitAroundHole(int page, const Polygon& polygon) {
    const Material material = state_.material;
    // The sliders are half sizes: 50 makes a hole 100 wide in canvas space.
    const Vec3 size = Vec3{material.GetFloat("_SliderX"), material.GetFloat("_SliderY"), 0} * 2.f;
    const Bounds hole = Bounds::Around(Vec3{material.GetVector("_Center")}, size).Transformed(state_.canvas);

    Polygon rest = polygon;
    // Emits what lies beyond one limit and keeps the remainder for the next. The pieces left and
    // right of the hole take the full height, those below and above only its width, so none
    // overlap and blend twice. What remains after four limits lies in the hole and is not drawn.
    const auto emitBeyond = [&](int axis, float limit, float side) {
        Polygon piece = rest;
        piece.Cut(axis, limit, side);
        Emit(page, piece);
        rest.Cut(axis, limit, -side);
    };
    for (const int axis : {kX, kY}) {
        emitBeyond(axis, hole.min[axis], kKeepBelow);
        emitBeyond(axis, hole.max[axis], kKeepAbove);
    }
}

void Batch::Emit(int page, const Polygon& polygon) {
    // A cut may leave nothing, and the vertex count below would then be negative.
    if (polygon.count < 3) return;
    const float gray = state_.shader == Material::Shader::Gray ? 1 : 0;
    const float covering = state_.shader == Material::Shader::Additive ? 0 : 1;
    const auto finish = [&](const BatchVertex& corner) {
        const Color color = corner.color * state_.tint;
        // What is blended fades away in fog, which leaves the fogged things behind it.
        const float alpha = Clamp01(color.a) * (state_.onTop ? 1 : 1 - view_.FogAt(corner.position));
        // Colours are premultiplied here: (1, 0.5, 0) at alpha 0.5 becomes (0.5, 0.25, 0, 0.5). An
        // additive one gets 0 as its last value, so it hides nothing behind it.
        return DrawList::BlendedVertex{corner.position, page == kNoImage ? Atlas::kWhiteUv : corner.uv, gray,
                                       PackColor(Vec4{color.r, color.g, color.b, covering} * alpha)};
    };

    // A fan around the first corner, which relies on the polygon being convex: four corners give 0
    // 1 2 and 0 2 3, six vertices.
    DrawList::BlendedVertex* out = list_.AddBlended((polygon.count - 2) * 3, page, state_.onTop);
    const DrawList::BlendedVertex first = finish(polygon.corners[0]);
    DrawList::BlendedVertex previous = finish(polygon.corners[1]);
    for (int i = 2; i < polygon.count; ++i) {
        *out++ = first;
        *out++ = previous;
        *out++ = previous = finish(polygon.corners[i]);
    }
}

}  // namespace engine
