#pragma once

#include <array>
#include <optional>

#include "engine/core/JsonNode.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera;

/// Distances inwards from four edges. Content writes one number, [horizontal, vertical] or [left, top, right, bottom].
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    static Insets All(float inset) { return {inset, inset, inset, inset}; }
    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Shrink(const Rect& r) const { return {r.x + left, r.y + bottom, r.width - Total().x, r.height - Total().y}; }
};
void ReadJson(const JsonNode& node, Insets& insets);

/// A point of a rectangle, from (0, 0) at the bottom left to (1, 1). Content writes [x, y] or a name like "top-left".
struct Alignment {
    Vec2 point{0.5f};
};
void ReadJson(const JsonNode& node, Alignment& alignment);

/// The sides of a rectangle that follow what is in it.
struct Fit {
    bool width = false, height = false;

    Vec2 Choose(Vec2 content, Vec2 own) const { return {width ? content.x : own.x, height ? content.y : own.y}; }
};
void ReadJson(const JsonNode& node, Fit& fit);

/// A rectangle of the user interface, anchored in the nearest rectangle above it. Its pivot is at the object's
/// position, so moving the object by any means moves the rectangle. Sizes and positions are always up to date, on
/// inactive objects too; only a Layout waits for the end of the step.
class UiRect final : public Component {
public:
    /// The object's rectangle. An object without one gets one that fills its parent.
    static UiRect* Of(SceneObject* object);

    Vec2 Size() const { return size_; }
    float Width() const { return size_.x; }
    float Height() const { return size_.y; }
    /// The pivot stays where it is.
    void SetSize(Vec2 size);
    Vec2 Pivot() const { return pivot_; }
    /// The pivot's offset from the anchor.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    /// Anchors that lie apart make the size follow the parent's. Keeps the size and the anchored position.
    void SetAnchors(Vec2 min, Vec2 max, Vec2 pivot);
    /// Fills the parent.
    void Stretch(const Insets& margins = {});

    /// In the object's own space, whose origin is the pivot.
    Rect LocalRect() const { return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y}; }
    /// Null at the top.
    UiRect* ParentRect() const;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;
    Vec3 WorldCenter() const;
    /// The box around this rectangle in another object's own space, or in the world for null.
    Bounds BoundsIn(const SceneObject* space) const;

    // Conversions. Without a camera they use that of the rectangle's canvas, and give nothing outside a canvas.

    /// Where the ray through a screen point meets the rectangle's plane.
    std::optional<Vec3> ScreenToWorld(Vec2 screenPoint, const Camera* camera = nullptr) const;
    /// The same in the rectangle's own space: the local position for a child that is to stand there.
    std::optional<Vec2> ScreenToLocal(Vec2 screenPoint, const Camera* camera = nullptr) const;
    /// The point of this rectangle that covers `worldPoint` as `seenBy` shows it; zero when there is none.
    Vec2 WorldToLocal(Vec3 worldPoint, const Camera* seenBy, const Camera* camera = nullptr) const;
    Vec2 LocalToScreen(Vec2 localPoint, const Camera* camera = nullptr) const;
    Vec2 ScreenCenter() const { return LocalToScreen(LocalRect().Center()); }
    bool ContainsScreenPoint(Vec2 screenPoint, const Camera* camera = nullptr, float padding = 0) const;

    void Describe(Fields& fields) override;

    Signal<> onResized;
    /// The parent's Layout leaves this rectangle alone.
    bool ignoreLayout = false;
    /// Cuts off, for drawing and for touches, whatever below it sticks out.
    bool clip = false;
    /// Comes after the rest of its canvas, and escapes clipping.
    bool onTop = false;

private:
    void OnAttached() override;
    void OnEnabled() override { InvalidateParentLayout(); }
    void OnDisabled() override { InvalidateParentLayout(); }
    void OnParentChanged() override;

    /// Sizes the stretched axes, and returns the anchored position that the margins ask for.
    Vec2 ApplyMargins(const Insets& margins);
    Vec2 AnchorPointIn(const Rect& area) const;
    void PlaceChildren() const;
    Rect ParentArea() const;
    void Place(Vec2 anchoredPosition);
    void Resize(Vec2 size);
    void InvalidateParentLayout() const;
    const Camera* CameraOr(const Camera* camera) const;

    Vec2 anchorMin_{0.5f};
    Vec2 anchorMax_{0.5f};
    Vec2 pivot_{0.5f};
    Vec2 extraSize_{100};  ///< The size beyond what the anchors span.
    Vec2 size_{100};
    Vec2 anchorPoint_;        ///< The local position at which the anchored position is zero.
    Vec2 describedPosition_;  ///< From the content, until the rectangle is attached.
    bool hasParentRect_ = false;
};

}  // namespace engine
