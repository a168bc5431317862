/*
 * Collects a layout's items, has the subclass measure and place them, and repeats this over many
 * layouts until they settle. Resizing a rectangle invalidates the layout on it through onResized,
 * so one arrangement can call for another. ArrangeChanged covers the running layouts and
 * ArrangeNow those under a root; both hand ArrangeIfNeeded to Settle.
 */
#include "engine/ui/Layout.h"

#include "engine/scene/Fields.h"
#include "engine/ui/RunningList.h"

namespace engine {

namespace {
/// A change climbs or descends one level of nesting in a pass.
constexpr int kMaxPasses = 8;

// Stops after the first pass that arranges nothing. If the passes run out, layouts still marked as
// changed wait for the next call.
template <class Layouts, class ArrangeIfNeeded>
void Settle(const Layouts& layouts, ArrangeIfNeeded arrangeIfNeeded) {
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        bool arranged = false;
        for (std::size_t i = layouts.size(); i-- > 0;)
            if (Layout* layout = layouts[i]) arranged |= arrangeIfNeeded(*layout);
        if (!arranged) return;
    }
}
}  // namespace

void Layout::ArrangeNow(SceneObject* root) {
    std::vector<Ref<Layout>> layouts;
    for (Layout* layout : root->GetComponentsInChildren<Layout>(Search::IncludeInactive)) {
        if (!layout->IsEnabled()) continue;
        // Otherwise ArrangeIfNeeded would skip those that have noticed no change.
        layout->Invalidate();
        layouts.push_back(layout);
    }
    Settle(layouts, [](Layout& layout) { return layout.ArrangeIfNeeded(); });
}

void Layout::ArrangeChanged() {
    Settle(RunningList<Layout>::All(), [](Layout& layout) { return layout.ArrangeIfNeeded(); });
}

void Layout::Describe(Fields& fields) {
    fields.Optional("spacing", spacing_);
    fields.Optional("padding", padding_);
    fields.Optional("align", align_);
    fields.Optional("fit", fit_);
}

void Layout::OnAttached() {
    UiRect::Of(Owner())->onResized.Connect(this, &Layout::Invalidate);
}

void Layout::OnEnabled() {
    RunningList<Layout>::Add(this);
    Invalidate();
}

bool Layout::ArrangeIfNeeded() {
    // Comparing the lists notices children that were added, removed or reordered. Any other change
    // has to come through Invalidate.
    if (!changed_ && arrangedChildren_ == Owner()->Children()) return false;
    std::vector<UiRect*> items;
    for (const SceneObject* child : Owner()->Children()) {
        auto* item = child->GetComponent<UiRect>();
        if (item && child->IsActive() && !item->ignoreLayout) items.push_back(item);
    }

    UiRect& rect = *UiRect::Of(Owner());
    // Subclasses may rely on at least one item, as they use the first one or count - 1.
    const Vec2 size = items.empty() ? Vec2{} : Measure(items, rect.Size() - padding_.Total());
    if (fit_.width || fit_.height) rect.SetSize(fit_.Choose(size + padding_.Total(), rect.Size()));
    const Rect room = padding_.Shrink(rect.LocalRect());
    // The free space is shared out by the alignment: a block 60 wide in a room of 100, aligned at
    // 0.5, starts 20 from the left.
    const Vec2 corner = room.Min() + (room.Size() - size) * align_.point;
    if (!items.empty()) Place(items, {corner.x, corner.y, size.x, size.y});

    arrangedChildren_ = Owner()->Children();
    // Cleared last, because the SetSize above may invalidate this very layout, which would then be
    // arranged again in every pass.
    changed_ = false;
    return true;
}

// Converts a corner to the position of the item's origin: an item 40 wide around its origin has
// own.x -20, so a corner at 100 puts it at 120. The item's own scale and rotation are not
// considered.
void Layout::PlaceTopLeft(UiRect& item, Vec2 corner) {
    const Rect own = item.LocalRect();
    item.Owner()->SetLocalPosition({corner.x - own.x, corner.y - own.Max().y, item.Owner()->LocalPosition().z});
}

}  // namespace engine
