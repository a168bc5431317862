/*
 * Lets the user edit a line of text that a label displays. A click sets the focus, and while it
 * lasts OnFrame either ends the editing or passes on the keyboard's input. Show rebuilds the label
 * and the placeholder from text_, password_ and focused_ after each change of these, so the label
 * may hold dots and a caret while text_ holds the real text.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Utf8.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"

namespace engine {

REGISTER_COMPONENT(InputField);

namespace {
constexpr std::string_view kPasswordDot = "•";
constexpr std::string_view kCaret = "|";
}  // namespace

void InputField::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Required("label", label_);
    fields.Optional("placeholder", placeholder_);
    fields.Optional("text", text_);
    fields.Optional("password", password_);
    fields.Optional("maxLength", maxLength_);
}

void InputField::OnAttached() {
    // Without this, tags that the user types would style the text instead of appearing in it.
    TextStyle style = label_->Style();
    style.richText = false;
    label_->SetStyle(style);
    Show();
}

void InputField::SetText(std::string text) {
    // Setting the same text again emits nothing, so a listener may write the text back without an
    // endless loop.
    if (text == text_) return;
    text_ = text;
    Show();
    // Listeners get the local copy, which stays the same even if one of them calls SetText and
    // changes text_.
    onChanged.Emit(text);
}

void InputField::OnClicked() {
    focused_ = true;
    Show();
}

void InputField::OnDisabled() {
    Control::OnDisabled();
    // Focus is dropped here without onEndEdit, unlike in EndEditing.
    focused_ = false;
    Show();
}

void InputField::OnFrame() {
    if (!focused_) return;
    const Touch* touch = Input::FirstTouch();
    const bool touchedElsewhere = touch && touch->phase == TouchPhase::Began && PressDepth() < 1;
    if (touchedElsewhere || !IsInteractable() || Input::WasPressed(Key::Enter) || Input::WasPressed(Key::Escape))
        EndEditing();
    else
        ReadKeyboard();
}

void InputField::ReadKeyboard() {
    // Lengths count characters, not bytes, so Backspace removes a whole multibyte character. It
    // also wins over text typed in the same frame. Typing is cut at the limit: with maxLength_ 5,
    // "abcd" and "xyz" give "abcdx".
    if (Input::WasPressed(Key::Backspace))
        SetText(std::string(Utf8::Prefix(text_, Utf8::Length(text_) - 1)));
    else if (!Input::TypedText().empty())
        SetText(std::string(Utf8::Prefix(text_ + Input::TypedText(), maxLength_)));
}

void InputField::EndEditing() {
    focused_ = false;
    Show();
    onEndEdit.Emit(std::string(text_));
}

void InputField::Show() {
    std::string shown = password_ ? "" : text_;
    for (int i = 0; password_ && i < Utf8::Length(text_); ++i) shown += kPasswordDot;
    if (focused_) shown += kCaret;
    if (label_) label_->SetText(std::move(shown));
    if (placeholder_) placeholder_->SetActive(text_.empty() && !focused_);
}

}  // namespace engine
