/*
 * Builds the text block on the first draw and keeps it until the callback given to `text_` drops
 * it, so a new colour needs no new layout.
 */
#include "engine/ui/WorldLabel.h"

#include "engine/render/Batch.h"
#include "engine/scene/Fields.h"
#include "engine/ui/text/TextBlock.h"

namespace engine {

REGISTER_COMPONENT(WorldLabel);

WorldLabel::WorldLabel() : text_(this, [this] { block_.reset(); }) {
    style_.size = 1;
}

// Defined here because the unique_ptr needs the complete TextBlock to delete it.
WorldLabel::~WorldLabel() = default;

void WorldLabel::Describe(Fields& fields) {
    Renderer::Describe(fields);
    text_.Describe(fields);
    style_.Describe(fields);
    fields.Optional("color", color_);
}

void WorldLabel::Draw(Batch& batch) {
    if (!block_) block_ = std::make_unique<TextBlock>(Text(), style_);
    batch.SetTransform(Owner()->WorldMatrix());
    batch.SetMaterial(GetMaterial());
    block_->Draw(batch, {}, color_, {});
}

}  // namespace engine
