/*
 * Slides the content under the viewport as drags, wheel notches, code and leftover momentum change
 * offset_. These routes end in SlideTo, which turns the offset into a local position and emits
 * onScrolled. SetOffset clamps first, whereas a drag or a glide may pass the ends. OnDragBegin
 * sets dragging_, OnDragEnd hands over to gliding_, and OnLateFrame then carries velocity_ on
 * until the content rests.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"

namespace engine {

REGISTER_COMPONENT(ScrollView);

namespace {
// Shares that are kept, or made up, in one step.
constexpr float kGlideKept = 0.965f;
constexpr float kGlideKeptBeyondEnd = 0.6f;
constexpr float kSpringBack = 0.18f;
constexpr float kVelocitySmoothing = 0.4f;

/// How closely the content follows a finger that has just pulled it beyond its end.
constexpr float kElasticity = 0.55f;
/// Canvas units a second, and canvas units.
constexpr float kRestSpeed = 8;
constexpr float kRestDistance = 0.25f;
constexpr float kWheelStep = 90;

/// Gives way less and less, and never by more than the view's own length.
float Stretched(float pull, float viewLength) {
    // A pull of 100 in a view of 400 gives 55 / (55 / 400 + 1), about 48. The check avoids
    // dividing by a length of 0.
    return viewLength > 0 ? pull * kElasticity / (std::abs(pull) * kElasticity / viewLength + 1) : 0;
}

UiRect* FirstChildRect(const SceneObject& parent) {
    if (parent.ChildCount() == 0)
        throw ContentError(parent.Path() + ": a scroll view needs a viewport with a content in it");
    return UiRect::Of(parent.Child(0));
}
}  // namespace

void ScrollView::Describe(Fields& fields) {
    fields.Optional("horizontal", horizontal);
    fields.Optional("vertical", vertical);
    fields.Optional("viewport", viewport_);
    fields.Optional("content", content_);
}

void ScrollView::OnAttached() {
    if (!viewport_) viewport_ = FirstChildRect(*Owner());
    if (!content_) content_ = FirstChildRect(*viewport_->Owner());
    viewport_->clip = true;
    // An invisible image gives the viewport a graphic, so that touches between the content's items
    // have something to land on.
    if (!viewport_->Owner()->GetComponent<Graphic>()) viewport_->Owner()->AddComponent<Image>()->SetAlpha(0);
    viewport_->onResized.Connect(this, &ScrollView::KeepInRange);
    content_->onResized.Connect(this, &ScrollView::KeepInRange);
}

void ScrollView::OnDisabled() {
    // Cleared before KeepInRange, which clamps only when neither flag is set.
    dragging_ = gliding_ = false;
    // A hidden view catches up when it is shown again; it may be on its way to destruction now.
    if (Owner()->IsActiveInHierarchy() && viewport_ && content_) KeepInRange();
}

Vec2 ScrollView::Range() const {
    return glm::max(content_->Size() - viewport_->Size(), 0.f);
}

Vec2 ScrollView::NormalizedPosition() const {
    const Vec2 range = Range();
    // The offset counts down from the top but the result counts up from the bottom, hence the
    // flip: 75 of a range of 300 reads as 0.75.
    return {range.x > 0 ? offset_.x / range.x : 0, range.y > 0 ? 1 - offset_.y / range.y : 1};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    Layout::ArrangeNow(content_->Owner());
    SetOffset(Vec2{position.x, 1 - position.y} * Range());
}

void ScrollView::SetOffset(Vec2 offset) {
    // Callers divide by the range, which is 0 along an axis that fits.
    for (const int axis : {0, 1})
        if (std::isnan(offset[axis])) offset[axis] = offset_[axis];
    gliding_ = false;
    SlideTo(Clamped(offset));
}

void ScrollView::KeepInRange() {
    // A resize during a drag or glide keeps the overshoot, but still slides, since the edges may
    // have moved.
    SlideTo(dragging_ || gliding_ ? offset_ : Clamped(offset_));
}

void ScrollView::SlideTo(Vec2 offset) {
    const Rect view = viewport_->LocalRect();
    const Rect content = content_->LocalRect();
    // At offset 0 the left and top edges of both rectangles meet. A growing offset moves the
    // content left and up.
    const Vec2 goal{view.x - content.x - offset.x, view.Max().y - content.Max().y + offset.y};
    Vec3 position = content_->Owner()->LocalPosition();
    // Across the scrolling, the content stays where its anchors put it.
    for (const int axis : {0, 1})
        if (Scrolls(axis) || offset[axis] != 0 || offset_[axis] != 0) position[axis] = goal[axis];
    content_->Owner()->SetLocalPosition(position);
    // Set after the loop has compared the old offset, and before the signal, whose listeners read
    // the new one.
    offset_ = offset;
    onScrolled.Emit();
}

bool ScrollView::AcceptsDrag(Vec2 direction) const {
    const int axis = std::abs(direction.x) > std::abs(direction.y) ? 0 : 1;
    const bool nested = Owner()->Parent() && Owner()->Parent()->GetComponentInParents<ScrollView>();
    // A nested view refuses drags it cannot use, so that the search for a handler goes on to the
    // view around it.
    return nested ? Scrolls(axis) && Range()[axis] > 0 : horizontal || vertical;
}

Vec2 ScrollView::ToViewport(Vec2 screenPoint) const {
    // A point that cannot be converted counts as no movement since the grab.
    return viewport_->ScreenToLocal(screenPoint).value_or(grabPoint_);
}

void ScrollView::OnDragBegin(const PointerEvent& event) {
    dragging_ = true;
    gliding_ = false;
    velocity_ = {};
    grabPoint_ = ToViewport(event.position);
    grabOffset_ = offset_;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!dragging_) return;
    // Measured from the grab, not the last event, so the elastic loss does not add up. A finger
    // moving 30 left and 20 up adds 30 and 20 to the offset.
    const Vec2 pulled = grabOffset_ + (ToViewport(event.position) - grabPoint_) * Vec2{-1, 1};
    const Vec2 held = Clamped(pulled);
    Vec2 offset = offset_;
    for (const int axis : {0, 1})
        if (Scrolls(axis)) offset[axis] = held[axis] + Stretched(pulled[axis] - held[axis], viewport_->Size()[axis]);
    velocity_ = Lerp(velocity_, (offset - offset_) / Time::kStep, kVelocitySmoothing);
    SlideTo(offset);
}

void ScrollView::OnDragEnd(const PointerEvent&) {
    // Glides only if a drag was still on; one that OnDisabled cut short does not start a glide.
    gliding_ = std::exchange(dragging_, false);
}

bool ScrollView::OnWheel(float notches) {
    const int axis = vertical ? 1 : 0;
    if (!Scrolls(axis) || Range()[axis] <= 0) return false;
    Vec2 offset = offset_;
    offset[axis] -= notches * kWheelStep;
    const Vec2 before = offset_;
    SetOffset(offset);
    // False at an end, which lets an outer view take the wheel instead.
    return offset_ != before;
}

void ScrollView::OnLateFrame() {
    if (!gliding_) return;
    const Touch* touch = Input::FirstTouch();
    // A finger put down on the view stops the momentum, but gliding_ stays set so that an
    // overshoot still springs back.
    if (touch && touch->phase == TouchPhase::Began && viewport_->ContainsScreenPoint(touch->position)) velocity_ = {};

    Vec2 offset = offset_ + velocity_ * Time::kStep;
    const Vec2 beyond = offset - Clamped(offset);
    for (const int axis : {0, 1}) velocity_[axis] *= beyond[axis] == 0 ? kGlideKept : kGlideKeptBeyondEnd;
    // Takes back 18% of the overshoot per step: 50 beyond the end becomes 41.
    offset -= beyond * kSpringBack;
    // SetOffset clamps away the last fraction and ends the glide; SlideTo lets it run on.
    if (glm::length(velocity_) < kRestSpeed && glm::length(beyond) < kRestDistance)
        SetOffset(offset);
    else
        SlideTo(offset);
}

}  // namespace engine
