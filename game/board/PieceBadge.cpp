/*
 * Paints a piece's plate, sign and number from its soldier's record, and measures rays against the
 * sign while the tag runs.
 */
#include "game/board/PieceBadge.h"

#include <algorithm>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/ui/WorldLabel.h"
#include "game/foundation/player/SoldierLatticeModel.h"

REGISTER_COMPONENT(PieceBadge);

void PieceBadge::TypeTag::Describe(Fields& fields) {
    fields.Required("type", type);
    fields.Required("sprite", sprite);
}

void PieceBadge::Describe(Fields& fields) {
    fields.Required("plate", plate_);
    fields.Required("tag", tag_);
    fields.Required("number", number_);
    fields.Required("tags", tags_);
    fields.Required("levelColors", levelColors_);
    fields.Check(!levelColors_.empty(), "at least one colour is needed");
}

void PieceBadge::Show(const SoldierLatticeModel& soldier) {
    // Levels count from 1 and colours from 0: with five colours, level 3 takes entry 2, and level
    // 9 is clamped to 5 and takes entry 4.
    plate_->color = levelColors_[std::clamp(soldier.level, 1, static_cast<int>(levelColors_.size())) - 1];
    const auto tag = std::ranges::find(tags_, soldier.type, &TypeTag::type);
    // A type without an entry in the list leaves the sprite as it was.
    if (tag != tags_.end()) tag_->sprite = tag->sprite;
    number_->SetText(std::to_string(soldier.level));
}

std::optional<float> PieceBadge::TagDistanceAlongRay(const Ray& ray) const {
    return tag_->IsRunning() ? tag_->DistanceAlongRay(ray) : std::nullopt;
}
