/*
 * Fills a scroll view's content with just the items near the viewport, however long the list is.
 * SetItemCount sizes the content for the full count, and a scroll signal leads to
 * ShowItemsInSight, which releases items that left, asks the provider for those that came in and
 * places them. Copies made by NewItem stay in copies_ for reuse, while shown_ maps indices to what
 * is on display. updating_ blocks re-entry, since resizing the content can itself signal a scroll.
 */
#include "engine/ui/RecycledList.h"

#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "engine/ui/ScrollView.h"

namespace engine {

REGISTER_COMPONENT(RecycledList);

namespace {
/// Items this many canvas units beyond the viewport exist too, since parts of them may stick out.
constexpr float kOverscan = 60;
}  // namespace

void RecycledList::Describe(Fields& fields) {
    fields.Required("items", templates_);
    fields.Optional("spacing", spacing_);
    fields.Optional("padding", padding_);
    fields.Check(!templates_.empty(), "expected at least one item template");
}

void RecycledList::OnAttached() {
    scroll_ = Owner()->RequireComponent<ScrollView>();
    axis_ = scroll_->horizontal ? 0 : 1;
    scroll_->onScrolled.Connect(this, &RecycledList::ShowItemsInSight);
    for (UiRect* source : templates_) source->Owner()->SetActive(false);
}

void RecycledList::Init(const Object* owner, int count, Provider provider) {
    UiRect& content = *scroll_->Content();
    content.Stretch();
    // A row is pinned to the left edge and a column to the top, so a change of length moves only
    // the far end.
    if (axis_ == 0)
        content.SetAnchors({0, 0}, {0, 1}, {0, 0.5f});
    else
        content.SetAnchors({0, 1}, {1, 1}, {0.5f, 1});
    content.SetAnchoredPosition({});
    providerOwner_ = owner->GetHandle();
    provider_ = std::move(provider);
    SetItemCount(count);
}

float RecycledList::Pitch() const {
    // The first template sets the distance for the whole list. The floor of 1 keeps the divisions
    // in RangeInSight away from zero.
    return std::max(1.f, templates_.front()->Size()[axis_] + spacing_);
}

void RecycledList::SetItemCount(int count) {
    count_ = std::max(count, 0);
    Vec2 size = scroll_->Content()->Size();
    // No spacing follows the last item: 5 items at pitch 110 with spacing 10 and padding 20 + 20
    // take 40 + 540 = 580. With no items, the inner max keeps the spacing from being taken off.
    size[axis_] = padding_.x + padding_.y + std::max(0.f, static_cast<float>(count_) * Pitch() - spacing_);
    // SetSize may signal a scroll, and the flag keeps that from showing items just before
    // RefreshShown does it.
    updating_ = true;
    scroll_->Content()->SetSize(size);
    updating_ = false;
    RefreshShown();
}

SceneObject* RecycledList::NewItem(std::string_view templateName) {
    const auto source =
        std::ranges::find(templates_, templateName, [](const UiRect* rect) { return rect->Owner()->Name(); });
    if (source == templates_.end())
        throw ContentError(Format("{0}: the list has no item template \"{1}\"", Owner()->Path(), templateName));

    // The first free copy in order wins, which is why Release moves copies to the front.
    auto copy =
        std::ranges::find_if(copies_, [&](const Copy& c) { return c.object && !c.inUse && c.source == *source; });
    if (copy == copies_.end())
        copy = copies_.insert(copy, {(*source)->Owner()->Clone(scroll_->Content()->Owner()), *source});
    copy->inUse = true;
    SceneObject* item = copy->object;
    item->SetActive(true);
    return item;
}

void RecycledList::RefreshShown() {
    if (!providerOwner_.IsAlive() || std::exchange(updating_, true)) return;
    // Walks a copy of the map, because the body erases from shown_ and Show adds to it.
    for (const auto& [index, item] : std::map(shown_)) {
        // The freed copy goes to the front, so that the same index gets it back with whatever is playing on it.
        Release(item);
        shown_.erase(index);
        if (IsInSight(index)) Show(index);
    }
    updating_ = false;
    // Comes after the flag is cleared, or it would return at once.
    ShowItemsInSight();
}

void RecycledList::JumpTo(int index, float offset) {
    Vec2 goal = scroll_->Offset();
    // The leading padding is left out, so it stays visible before the item.
    goal[axis_] = static_cast<float>(index) * Pitch() + offset;
    scroll_->SetOffset(goal);
}

SceneObject* RecycledList::ShownItem(int index) const {
    const auto found = shown_.find(index);
    return found == shown_.end() ? nullptr : found->second.Get();
}

std::pair<int, int> RecycledList::RangeInSight() const {
    // At offset 300 with padding 20, a viewport of 400 and pitch 110, the span is 280 to 680. With
    // overscan that gives floor(2.0) = 2 and ceil(6.73) = 7, so items 2 to 6.
    const float start = scroll_->Offset()[axis_] - padding_.x;
    const float end = start + scroll_->Viewport()->Size()[axis_];
    return {std::max(0, static_cast<int>(std::floor((start - kOverscan) / Pitch()))),
            std::min(count_, static_cast<int>(std::ceil((end + kOverscan) / Pitch())))};
}

bool RecycledList::IsInSight(int index) const {
    const auto [first, end] = RangeInSight();
    return index >= first && index < end;
}

void RecycledList::ShowItemsInSight() {
    if (!providerOwner_.IsAlive() || std::exchange(updating_, true)) return;
    // Releasing first lets the new items below reuse these copies in the same pass.
    std::erase_if(shown_, [this](const auto& entry) {
        if (IsInSight(entry.first)) return false;
        Release(entry.second);
        return true;
    });
    const auto [first, end] = RangeInSight();
    for (int index = first; index < end; ++index)
        if (!shown_.contains(index)) Show(index);
    for (const auto& [index, item] : shown_)
        if (item) PlaceItem(*item, index);
    updating_ = false;
    // Hiding waits until the end, so a copy that was released and taken again is not switched off
    // in between.
    HideUnused();
}

void RecycledList::Show(int index) {
    Ref<SceneObject> item;
    RunGuarded([&] { item = provider_(index); });
    // A null is recorded too, so the gap is not asked for again on each scroll.
    shown_[index] = item;
}

void RecycledList::PlaceItem(SceneObject& item, int index) const {
    const Rect content = scroll_->Content()->LocalRect();
    // The item's middle: index 2 at pitch 110, spacing 10 and padding 20 lies at 20 + 220 + 50 =
    // 290. A column counts this down from the content's top.
    const float along = padding_.x + static_cast<float>(index) * Pitch() + (Pitch() - spacing_) / 2;
    const Vec2 center =
        axis_ == 0 ? Vec2{content.x + along, content.Center().y} : Vec2{content.Center().x, content.Max().y - along};
    item.SetLocalPosition({center - UiRect::Of(&item)->LocalRect().Center(), 0});
}

void RecycledList::Release(SceneObject* item) {
    const auto copy = std::ranges::find_if(copies_, [item](const Copy& c) { return c.object.Get() == item; });
    if (copy == copies_.end()) return;
    copy->inUse = false;
    // Moves this copy to the front and keeps the order of the rest. The iterator then points at
    // another copy, so inUse is cleared before.
    std::rotate(copies_.begin(), copy, copy + 1);
}

void RecycledList::HideUnused() {
    for (std::size_t i = 0; i < copies_.size(); ++i)
        if (copies_[i].object && !copies_[i].inUse) copies_[i].object->SetActive(false);
}

}  // namespace engine
