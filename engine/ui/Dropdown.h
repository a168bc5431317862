#pragma once

#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/ui/Control.h"

namespace engine {

class Button;
class Label;

/// A choice of one text among several. A click opens the list above everything else; a click beside it closes it.
class Dropdown final : public Control {
public:
    const std::vector<std::string>& Options() const { return options_; }
    void SetOptions(std::vector<std::string> options);
    int Value() const { return value_; }
    /// Held to the options' range. Emits onChanged when the value changes.
    void SetValue(int index);
    bool IsOpen() const;

    void Describe(Fields& fields) override;

    Signal<int> onChanged;

private:
    void OnAttached() override;
    void OnEnabled() override { Close(); }
    void OnClicked() override;
    void Close();
    void AddBackdrop();
    void AddRow(int index);
    void ShowCaption();

    std::vector<std::string> options_;
    int value_ = 0;
    Ref<Label> caption_;
    Ref<SceneObject> list_;
    Ref<Button> item_;
    std::vector<Ref<SceneObject>> openParts_;
};

}  // namespace engine
