/*
 * Opens a list of rows cloned from a hidden item, and closes it again. Each opening builds a
 * backdrop and one row per option and keeps them in openParts_, which Close destroys. Both a
 * chosen row and outside calls end in SetValue, which updates the caption before it tells the
 * listeners.
 */
#include "engine/ui/Dropdown.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"

namespace engine {

REGISTER_COMPONENT(Dropdown);

namespace {
/// Covers the canvas from wherever the list is.
constexpr float kBackdropSize = 8000;
constexpr std::string_view kChoiceMark = "Check";
}  // namespace

void Dropdown::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Optional("options", options_);
    fields.Optional("value", value_);
    fields.Required("caption", caption_);
    fields.Required("list", list_);
    fields.Required("item", item_);
    fields.Check(value_ == 0 || (value_ > 0 && value_ < std::ssize(options_)),
                 "expected the index of an option as the value");
}

void Dropdown::OnAttached() {
    UiRect::Of(list_)->onTop = true;
    item_->Owner()->SetActive(false);
    Close();
    ShowCaption();
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    options_ = std::move(options);
    // Open rows carry indices into the old options, so they go first. SetValue then pulls the old
    // value into the new range and emits only if the index changed, even when its text is another.
    Close();
    SetValue(value_);
}

void Dropdown::SetValue(int index) {
    // The lower bound comes last: with 3 options, 5 becomes 2; with none, the upper bound of -1
    // becomes 0.
    index = std::max(0, std::min(index, static_cast<int>(options_.size()) - 1));
    const bool changed = std::exchange(value_, index) != index;
    ShowCaption();
    if (changed) onChanged.Emit(index);
}

void Dropdown::ShowCaption() {
    caption_->SetText(options_.empty() ? "" : options_[value_]);
}

bool Dropdown::IsOpen() const {
    return list_->IsActive();
}

void Dropdown::OnClicked() {
    if (IsOpen()) return Close();
    AddBackdrop();
    for (int i = 0; i < std::ssize(options_); ++i) AddRow(i);
    list_->SetActive(true);
    Layout::ArrangeNow(list_);
}

void Dropdown::Close() {
    list_->SetActive(false);
    // The list is emptied as it is taken, so closing twice destroys nothing twice.
    for (SceneObject* part : std::exchange(openParts_, {}))
        if (part) part->DestroyNow();
}

void Dropdown::AddBackdrop() {
    SceneObject* backdrop = Scene::Create("Backdrop", list_);
    // First among its siblings, so the rows are drawn over it.
    backdrop->SetSiblingIndex(0);
    auto* rect = backdrop->AddComponent<UiRect>();
    // Keeps the backdrop from taking a place among the rows.
    rect->ignoreLayout = true;
    rect->SetSize(Vec2{kBackdropSize});
    backdrop->AddComponent<Image>()->SetAlpha(0);
    backdrop->AddComponent<Button>()->onClick.Connect(this, &Dropdown::Close);
    openParts_.push_back(backdrop);
}

void Dropdown::AddRow(int index) {
    SceneObject* row = item_->Owner()->Clone(item_->Owner()->Parent());
    row->SetName(item_->Owner()->Name() + std::to_string(index));
    row->SetActive(true);
    if (auto* label = row->GetComponentInChildren<Label>()) label->SetText(options_[index]);
    // Rows are made anew at each opening, so the mark is set once and never moved.
    if (SceneObject* mark = row->Find(kChoiceMark)) mark->SetActive(index == value_);
    row->RequireComponent<Button>()->onClick.Connect(this, [this, index] {
        Close();
        SetValue(index);
    });
    openParts_.push_back(row);
}

}  // namespace engine
