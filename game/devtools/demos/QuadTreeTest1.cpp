/*
 * Turns touches on the ground plane into new points or into a box query on a quadtree. The demo
 * component owns the tree and publishes itself when created; a point that is enabled later finds
 * it there and inserts itself. A query hides the old highlights, outlines the box and highlights
 * what the tree reports. The tree is flat: its x and y stand for the world's x and z.
 */
#include "game/devtools/demos/QuadTreeTest1.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiEvents.h"

namespace zubdemo::QuadTree {

using zublib::quadtree::QuadBounds;

namespace {

// A corner and a size, so the tree covers -100 to 100 along both axes.
constexpr QuadBounds kTreeBounds{-100, -100, 200, 200};
constexpr zublib::quadtree::QuadTreeConfig kTreeConfig{.quadrantCapacity = 1, .maxLevel = 10};

}  // namespace

REGISTER_COMPONENT(AgentNode);
REGISTER_COMPONENT(DrawRect);
REGISTER_COMPONENT(TreeNodeDebuger);
REGISTER_COMPONENT(QuadTreeTest1);

void AgentNode::Describe(Fields& fields) {
    fields.Required("eff", eff);
}

void AgentNode::OnEnabled() {
    if (QuadTreeTest1* demo = QuadTreeTest1::Instance())
        demo->tree->Insert(QuadBounds::Around(Owner()->Position(), 1), this);
}

void AgentNode::ShowHilight() {
    eff->SetActive(true);
}

void AgentNode::HideHilight() {
    eff->SetActive(false);
}

void DrawRect::DrawBounds(float width, float height) {
    const float x = width / 2, z = height / 2;
    auto* line = Owner()->RequireComponent<LineRenderer>();
    line->points = {{-x, 0, -z}, {x, 0, -z}, {x, 0, z}, {-x, 0, z}};
    // The corners are relative to the object, so moving it moves the outline; the loop draws the
    // fourth edge.
    line->worldSpace = false;
    line->loop = true;
}

void QuadTreeTest1::Describe(Fields& fields) {
    fields.Required("pointPrefab", pointPrefab);
    fields.Required("Outline", outline_);
    fields.Required("SelectMode", modeToggle_);
    fields.Optional("selectSize", selectSize);
}

void QuadTreeTest1::OnCreated() {
    instance_ = this;
    tree = std::make_unique<Tree>(kTreeBounds, kTreeConfig);
    tree->SubscribeNodeChange(this, [](auto, auto) {});
    outline_->Owner()->SetActive(false);
    modeToggle_->onChanged.Connect(this, [this](bool on) { selectMode = on; });
}

void QuadTreeTest1::OnFrame() {
    const Touch* touch = Input::FirstTouch();
    // Only the start of a touch counts, so a drag acts once. Touches on the UI are left out, or
    // using the mode toggle would also place a point.
    if (!touch || touch->phase != TouchPhase::Began || UiEvents::IsOverUi(touch->position)) return;
    const Ray ray = Camera::Main()->ScreenRay(touch->position);
    // A level or rising ray is dropped, which also keeps the division below from meeting zero.
    // From a height of 10 with a direction y of -0.5, the ground lies 20 along the ray.
    if (ray.direction.y >= 0) return;
    const Vec3 point = ray.At(-ray.origin.y / ray.direction.y);
    Log::Info("Click poisiont: {0}", ToString(point));
    if (selectMode) return Select(point);
    pointPrefab.Instantiate(point, {});
}

void QuadTreeTest1::Select(Vec3 center) {
    // The exchange empties the list before the query below refills it, so old and new selections
    // never mix.
    for (AgentNode* point : std::exchange(selected_, {})) point->HideHilight();
    const float width = selectSize.x > 0 ? selectSize.x : 1;
    const float height = selectSize.y > 0 ? selectSize.y : 1;
    // The box is given by its corner: a 1 by 1 box around x 10, z 20 starts at 9.5, 19.5.
    const QuadBounds region{center.x - width / 2, center.z - height / 2, width, height};
    Log::Info("Select region: {0} {1} {2} {3}", region.x, region.y, region.width, region.height);

    outline_->Owner()->SetPosition(center);
    outline_->Owner()->SetActive(true);
    outline_->DrawBounds(width, height);
    tree->ForEach(region, [this](Tree::Payload* found) { selected_.emplace_back(found->data); });
    for (AgentNode* point : selected_) point->ShowHilight();
}

}  // namespace zubdemo::QuadTree
