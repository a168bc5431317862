#pragma once

#include <memory>
#include <string>

#include "engine/localization/LocalizedText.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextStyle.h"

namespace engine {

class TextBlock;

/// Text in a rectangle. It is laid out only when it is drawn, or when its rectangle has to fit it.
class Label final : public Graphic {
public:
    Label();
    ~Label() override;

    /// With its tags.
    const std::string& Text() const { return text_.Get(); }
    /// The label no longer follows a term.
    void SetText(std::string text) { text_.SetText(std::move(text)); }
    /// Shows the term's translation, now and after every change of the language.
    void SetTerm(std::string term) { text_.SetTerm(std::move(term)); }
    const TextStyle& Style() const { return style_; }
    void SetStyle(const TextStyle& style);
    /// The room that the text takes as it is shown, wrapped and shrunk.
    Vec2 TextSize() const;

    void Draw(Batch& batch, Color tint) override;
    void Describe(Fields& fields) override;

private:
    void OnAttached() override;
    void Refresh();
    void FitRectangle();
    Vec2 Room() const;
    const TextBlock& Block() const;

    LocalizedText text_;
    TextStyle style_;
    bool wrap_ = false;
    bool shrink_ = true;
    float minSize_ = 10;
    Fit fit_;
    std::optional<float> maxWidth_;
    mutable std::unique_ptr<TextBlock> block_;
    mutable Vec2 blockRoom_;
};

}  // namespace engine
