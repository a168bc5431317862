/*
 * Keeps a laid-out TextBlock and builds it on demand. Refresh discards it when the text or style
 * changes, while Block itself notices a change of the room by comparing it with blockRoom_.
 * Measuring and drawing both go through Block, so they share one layout as long as the room stays
 * the same.
 */
#include "engine/ui/Label.h"

#include "engine/scene/Fields.h"
#include "engine/ui/text/TextBlock.h"

namespace engine {

REGISTER_COMPONENT(Label);

Label::Label() : text_(this, [this] { Refresh(); }) {
    catchesTouches = false;
}

// Defined here because destroying block_ needs the complete TextBlock, which the header only
// declares.
Label::~Label() = default;

void Label::Describe(Fields& fields) {
    Graphic::Describe(fields);
    text_.Describe(fields);
    style_.Describe(fields);
    fields.Optional("wrap", wrap_);
    fields.Optional("shrink", shrink_);
    fields.Optional("minSize", minSize_);
    fields.Optional("fit", fit_);
    fields.Optional("maxWidth", maxWidth_);
    fields.Check(minSize_ > 0, "expected a minSize above 0");
}

void Label::OnAttached() {
    Graphic::OnAttached();
    // With one fitted axis, a resize along the other can rewrap the text and change the fitted
    // size. With both or neither fitted, there is nothing to follow.
    if (fit_.width != fit_.height) Rectangle()->onResized.Connect(this, &Label::FitRectangle);
    FitRectangle();
}

void Label::SetStyle(const TextStyle& style) {
    style_ = style;
    Refresh();
}

void Label::Refresh() {
    // The old block must go first, since FitRectangle measures through Block.
    block_.reset();
    FitRectangle();
}

void Label::FitRectangle() {
    if (fit_.width || fit_.height) Rectangle()->SetSize(fit_.Choose(TextSize(), Rectangle()->Size()));
}

// A fitted axis must not be limited by the rectangle's present size, which is itself a result of
// the text. With only the width fitted, maxWidth_ 300 and a height of 40, the room is 300 by 40.
Vec2 Label::Room() const {
    return fit_.Choose({maxWidth_.value_or(0), 0}, Rectangle()->Size());
}

const TextBlock& Label::Block() const {
    if (!block_ || blockRoom_ != Room()) {
        blockRoom_ = Room();
        const TextLimits limits{blockRoom_, wrap_, shrink_ ? std::optional{minSize_} : std::nullopt};
        block_ = std::make_unique<TextBlock>(Text(), style_, limits);
    }
    return *block_;
}

Vec2 Label::TextSize() const {
    return Block().Size();
}

void Label::Draw(Batch& batch, Color tint) {
    Block().Draw(batch, Rectangle()->LocalRect(), GetColor(), tint);
}

}  // namespace engine
