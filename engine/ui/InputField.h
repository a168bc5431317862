#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "engine/ui/Control.h"

namespace engine {

class Label;

/// One line of typed text. A click gives it the keyboard; Enter or a touch elsewhere ends the editing.
class InputField final : public Control {
public:
    InputField() { look_ = {.scale = 1, .shade = 1}; }

    const std::string& Text() const { return text_; }
    /// Emits onChanged when the text changes.
    void SetText(std::string text);
    bool IsFocused() const { return focused_; }

    void Describe(Fields& fields) override;

    Signal<const std::string&> onChanged;
    Signal<const std::string&> onEndEdit;

private:
    void OnAttached() override;
    void OnDisabled() override;
    void OnFrame() override;
    void OnClicked() override;
    void ReadKeyboard();
    void EndEditing();
    void Show();

    std::string text_;
    bool password_ = false;
    int maxLength_ = 64;  ///< In characters.
    bool focused_ = false;
    Ref<Label> label_;
    Ref<SceneObject> placeholder_;
};

}  // namespace engine
