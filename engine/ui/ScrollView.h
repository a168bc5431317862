#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/UiRect.h"

namespace engine {

/// Slides a content rectangle inside a viewport, with inertia and elastic ends. The viewport is the object's first
/// child, and the content is the viewport's first child. Disabled, it ignores the player but can be moved by code.
class ScrollView final : public Component, public DragHandler, public WheelHandler {
public:
    UiRect* Viewport() const { return viewport_; }
    UiRect* Content() const { return content_; }

    /// (0, 0) shows the content's bottom left corner and (1, 1) its top right. Content that fits reads as (0, 1).
    Vec2 NormalizedPosition() const;
    /// Stops any gliding. Layouts in the content are brought up to date first.
    void SetNormalizedPosition(Vec2 position);
    /// How far the content has slid from showing its top left corner, rightwards and downwards, in canvas units.
    Vec2 Offset() const { return offset_; }
    /// Held to the range that the content allows; stops any gliding.
    void SetOffset(Vec2 offset);

    void Describe(Fields& fields) override;
    bool AcceptsDrag(Vec2 direction) const override;
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    bool OnWheel(float notches) override;

    /// The axes along which it scrolls.
    bool horizontal = false;
    bool vertical = true;
    Signal<> onScrolled;

private:
    void OnAttached() override;
    void OnEnabled() override { KeepInRange(); }
    void OnDisabled() override;
    void OnLateFrame() override;
    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    Vec2 Range() const;
    Vec2 Clamped(Vec2 offset) const { return glm::clamp(offset, Vec2{}, Range()); }
    Vec2 ToViewport(Vec2 screenPoint) const;
    void SlideTo(Vec2 offset);
    void KeepInRange();

    Ref<UiRect> viewport_;
    Ref<UiRect> content_;
    Vec2 offset_;
    bool dragging_ = false;
    bool gliding_ = false;
    Vec2 grabPoint_;
    Vec2 grabOffset_;
    Vec2 velocity_;
};

}  // namespace engine
