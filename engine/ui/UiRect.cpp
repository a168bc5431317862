/*
 * Sizes and places rectangles relative to the nearest rectangle above them, and converts points
 * between screen, world and local space. A size is the parent's size times the anchor span, plus
 * extraSize_; a position counts from the anchor point. Place works out both, and when the size
 * changes, Resize places the children in turn, so a change runs down the tree. Describe stores
 * values that OnAttached applies once there is a parent to measure. Conversions from the screen
 * use the canvas's camera unless the caller passes one.
 */
#include "engine/ui/UiRect.h"

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace engine {

REGISTER_COMPONENT(UiRect);

namespace {

constexpr float kNearlyZero = 1e-6f;

/// The nine points, row by row from the bottom left, and then the spans.
constexpr std::string_view kAnchorNames[] = {"bottom-left",  "bottom",         "bottom-right",  "left",
                                             "center",       "right",          "top-left",      "top",
                                             "top-right",    "stretch-bottom", "stretch-x",     "stretch-top",
                                             "stretch-left", "stretch-y",      "stretch-right", "stretch"};
constexpr int kPointCount = 9;

Vec2 NamedPoint(int index) {
    // Column and row of a 3 by 3 grid: index 5 gives (1, 0.5), which is "right".
    return Vec2(index % 3, index / 3) * 0.5f;
}

struct Anchors {
    Vec2 min{0.5f}, max{0.5f};
};

Anchors NamedAnchors(int index) {
    if (index < kPointCount) return {NamedPoint(index), NamedPoint(index)};
    // The spans follow the order of kAnchorNames. Index 11 is span 2, so `across` is 1 and the
    // rectangle stretches along the top edge; index 12 is span 3, along the left edge.
    const int span = index - kPointCount;
    const float across = static_cast<float>(span % 3) * 0.5f;
    if (span < 3) return {{0, across}, {1, across}};
    if (span < 6) return {{across, 0}, {across, 1}};
    return {{0, 0}, {1, 1}};
}

void ReadJson(const JsonNode& node, Anchors& anchors) {
    if (node.IsString()) {
        anchors = NamedAnchors(Fields::IndexOf(node, kAnchorNames));
    } else if (node.Size() == 4) {
        anchors = {{node.At(0).AsFloat(), node.At(1).AsFloat()}, {node.At(2).AsFloat(), node.At(3).AsFloat()}};
    } else {
        engine::ReadJson(node, anchors.min);
        // A single point serves as both anchors, so the rectangle does not stretch.
        anchors.max = anchors.min;
    }
}

/// Visits the rectangles that are anchored in the object's, looking through plain objects.
template <class Visit>
void ForChildRects(const SceneObject& object, const Visit& visit) {
    for (int i = 0; i < object.ChildCount(); ++i) {
        // Stops at the first rectangle on each branch, because that one places its own children.
        if (auto* rect = object.Child(i)->GetComponent<UiRect>())
            visit(*rect);
        else
            ForChildRects(*object.Child(i), visit);
    }
}

}  // namespace

void ReadJson(const JsonNode& node, Insets& insets) {
    if (node.IsArray() && node.Size() == 4) {
        insets = {node.At(0).AsFloat(), node.At(1).AsFloat(), node.At(2).AsFloat(), node.At(3).AsFloat()};
        return;
    }
    Vec2 both;
    ReadJson(node, both);
    // A pair repeats for the opposite sides: 10, 20 becomes 10, 20, 10, 20.
    insets = {both.x, both.y, both.x, both.y};
}

void ReadJson(const JsonNode& node, Alignment& alignment) {
    if (!node.IsString()) return ReadJson(node, alignment.point);
    // Only the nine points are allowed, since an alignment cannot be a span.
    alignment.point = NamedPoint(Fields::IndexOf(node, std::span(kAnchorNames).first(kPointCount)));
}

void ReadJson(const JsonNode& node, Fit& fit) {
    static constexpr std::string_view kNames[] = {"none", "width", "height", "both"};
    const int index = Fields::IndexOf(node, kNames);
    fit = {.width = index == 1 || index == 3, .height = index >= 2};
}

UiRect* UiRect::Of(SceneObject* object) {
    if (auto* rect = object->GetComponent<UiRect>()) return rect;
    auto* rect = object->AddComponent<UiRect>();
    // Stretch places the rectangle by its margins, so the position is read first and put back
    // after.
    const Vec2 position = rect->AnchoredPosition();
    rect->Stretch();
    rect->SetAnchoredPosition(position);
    return rect;
}

void UiRect::Describe(Fields& fields) {
    Anchors anchors;
    fields.Optional("anchor", anchors);
    // Without a pivot of its own, a rectangle takes the middle of its anchors: "stretch-top" gives
    // (0.5, 1).
    Alignment pivot{(anchors.min + anchors.max) * 0.5f};
    fields.Optional("pivot", pivot);
    anchorMin_ = anchors.min;
    anchorMax_ = anchors.max;
    pivot_ = pivot.point;

    Insets margins;
    fields.Optional("at", describedPosition_);
    fields.Optional("size", extraSize_);
    fields.Optional("margins", margins);
    // Needs the anchors and the pivot set above. Along a stretched axis the margins replace the
    // described size.
    describedPosition_ += ApplyMargins(margins);
    // Provisional: the parent's share is added when Place runs.
    size_ = glm::max(extraSize_, 0.f);

    fields.Optional("clip", clip);
    fields.Optional("ignoreLayout", ignoreLayout);
    fields.Optional("onTop", onTop);
}

Vec2 UiRect::ApplyMargins(const Insets& margins) {
    const Vec2 low{margins.left, margins.bottom};
    const Vec2 high{margins.right, margins.top};
    Vec2 position;
    for (const int axis : {0, 1}) {
        const bool stretched = anchorMin_[axis] != anchorMax_[axis];
        // In a parent 200 wide, margins of 10 and 30 give an extra size of -40, so a width of 160.
        if (stretched) extraSize_[axis] = -low[axis] - high[axis];
        // With those margins and a pivot of 0.5 the shift is -10, which centres the rectangle at
        // 90, from 10 to 170. Unstretched, an anchor at 0 moves in by the low margin and one at 1
        // by the high margin.
        position[axis] = Lerp(low[axis], -high[axis], stretched ? pivot_[axis] : anchorMin_[axis]);
    }
    return position;
}

void UiRect::OnAttached() {
    // Emptying describedPosition_ keeps it from being added a second time.
    Place(AnchoredPosition() + std::exchange(describedPosition_, {}));
}

// Keeps the local position and measures it anew: at 50, with an anchor point at 20 in the new
// parent, the anchored position becomes 30.
void UiRect::OnParentChanged() {
    // A rectangle that was made outside any other has only ever had an anchored position worth keeping.
    const Vec2 position =
        hasParentRect_ ? Vec2{Owner()->LocalPosition()} - AnchorPointIn(ParentArea()) : AnchoredPosition();
    Place(position);
}

UiRect* UiRect::ParentRect() const {
    const SceneObject* parent = Owner()->Parent();
    return parent ? parent->GetComponentInParents<UiRect>() : nullptr;
}

Rect UiRect::ParentArea() const {
    const UiRect* parent = ParentRect();
    return parent ? parent->LocalRect() : Rect{};
}

Vec2 UiRect::AnchorPointIn(const Rect& area) const {
    // Between the anchors, the pivot picks the point: anchors 0.25 and 0.75 with pivot 0.5 give
    // 100 in an area from 0 to 200.
    return area.Min() + area.Size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

Vec2 UiRect::AnchoredPosition() const {
    // Uses the anchor point of the last Place, so the result still holds after the parent has
    // changed size. PlaceChildren relies on this.
    return Vec2{Owner()->LocalPosition()} - anchorPoint_;
}

void UiRect::SetAnchoredPosition(Vec2 position) {
    Owner()->SetLocalPosition({anchorPoint_ + position, Owner()->LocalPosition().z});
}

void UiRect::SetSize(Vec2 size) {
    // Stores the difference from the parent's share, so the rectangle keeps following the parent:
    // 300 in a fully spanned parent of 200 stores 100.
    extraSize_ = size - ParentArea().Size() * (anchorMax_ - anchorMin_);
    Resize(size);
}

void UiRect::SetAnchors(Vec2 min, Vec2 max, Vec2 pivot) {
    anchorMin_ = min;
    anchorMax_ = max;
    pivot_ = pivot;
    // Chosen so that new anchors leave the size alone: a size of 80 spanning a parent of 200
    // stores -120.
    extraSize_ = size_ - ParentArea().Size() * (max - min);
    Place(AnchoredPosition());
    // Place skips the children when the size is unchanged, but a new pivot moves the area they are
    // anchored in.
    PlaceChildren();
}

void UiRect::Stretch(const Insets& margins) {
    // Goes first, because ApplyMargins reads the anchors to tell which axes stretch.
    SetAnchors(Vec2{0}, Vec2{1}, pivot_);
    Place(ApplyMargins(margins));
}

void UiRect::Place(Vec2 anchoredPosition) {
    const UiRect* parent = ParentRect();
    const Rect area = parent ? parent->LocalRect() : Rect{};
    hasParentRect_ = parent != nullptr;
    // Must be updated before SetAnchoredPosition, which adds it. Callers work out the position
    // they pass from the old point.
    anchorPoint_ = AnchorPointIn(area);
    SetAnchoredPosition(anchoredPosition);
    Resize(area.Size() * (anchorMax_ - anchorMin_) + extraSize_);
}

void UiRect::Resize(Vec2 size) {
    size = glm::max(size, 0.f);
    // Ends the walk down the tree where nothing changes, and keeps onResized from firing for
    // nothing.
    if (size == size_) return;
    // Stored before the children are placed, since they read it as their parent's area.
    size_ = size;
    PlaceChildren();
    InvalidateParentLayout();
    onResized.Emit();
}

void UiRect::PlaceChildren() const {
    ForChildRects(*Owner(), [](UiRect& child) { child.Place(child.AnchoredPosition()); });
}

void UiRect::InvalidateParentLayout() const {
    const SceneObject* parent = Owner()->Parent();
    if (auto* layout = parent ? parent->GetComponent<Layout>() : nullptr) layout->Invalidate();
}

std::array<Vec3, 4> UiRect::WorldCorners() const {
    const Vec2 min = LocalRect().Min();
    const Vec2 max = LocalRect().Max();
    const auto world = [this](float x, float y) { return Owner()->TransformPoint({x, y, 0}); };
    return {world(min.x, min.y), world(min.x, max.y), world(max.x, max.y), world(max.x, min.y)};
}

Vec3 UiRect::WorldCenter() const {
    return Owner()->TransformPoint({LocalRect().Center(), 0});
}

Bounds UiRect::BoundsIn(const SceneObject* space) const {
    const auto into = [space](Vec3 world) { return space ? space->InverseTransformPoint(world) : world; };
    const auto corners = WorldCorners();
    // Starts at a corner rather than at the origin, which would otherwise be taken into the
    // bounds.
    Bounds bounds = Bounds::Around(into(corners[0]), {});
    for (const Vec3& corner : corners) bounds.Include(into(corner));
    return bounds;
}

const Camera* UiRect::CameraOr(const Camera* camera) const {
    if (camera) return camera;
    const auto* canvas = Owner()->GetComponentInParents<Canvas>();
    return canvas ? canvas->WorldCamera() : nullptr;
}

std::optional<Vec3> UiRect::ScreenToWorld(Vec2 screenPoint, const Camera* camera) const {
    camera = CameraOr(camera);
    if (!camera) return std::nullopt;
    const Ray ray = camera->ScreenRay(screenPoint);
    const Vec3 normal = Owner()->Forward();
    const float approach = glm::dot(ray.direction, normal);
    // A ray that runs along the rectangle's plane never meets it, and the division below would
    // blow up.
    if (std::abs(approach) < kNearlyZero) return std::nullopt;
    // The plane's distance along its normal over the ray's progress per unit: 10 away at a
    // progress of 0.5 means 20 along the ray.
    return ray.At(glm::dot(Owner()->Position() - ray.origin, normal) / approach);
}

std::optional<Vec2> UiRect::ScreenToLocal(Vec2 screenPoint, const Camera* camera) const {
    const auto world = ScreenToWorld(screenPoint, camera);
    if (!world) return std::nullopt;
    return Vec2{Owner()->InverseTransformPoint(*world)};
}

Vec2 UiRect::WorldToLocal(Vec3 worldPoint, const Camera* seenBy, const Camera* camera) const {
    // Goes through the screen: `seenBy` projects the point, and `camera` casts it back onto this
    // rectangle's plane. If either step fails the result is (0, 0).
    return seenBy ? ScreenToLocal(Vec2{seenBy->WorldToScreen(worldPoint)}, camera).value_or(Vec2{}) : Vec2{};
}

Vec2 UiRect::LocalToScreen(Vec2 localPoint, const Camera* camera) const {
    camera = CameraOr(camera);
    return camera ? Vec2{camera->WorldToScreen(Owner()->TransformPoint({localPoint, 0}))} : Vec2{};
}

bool UiRect::ContainsScreenPoint(Vec2 screenPoint, const Camera* camera, float padding) const {
    // At scale 0 every point converts to the pivot.
    const Vec3 scale = Owner()->Scale();
    if (std::abs(scale.x) < kNearlyZero || std::abs(scale.y) < kNearlyZero) return false;
    const auto local = ScreenToLocal(screenPoint, camera);
    // Shrinking by a negative inset grows the area, so a positive padding accepts touches just
    // outside the edges.
    return local && Insets::All(-padding).Shrink(LocalRect()).Contains(*local);
}

}  // namespace engine
