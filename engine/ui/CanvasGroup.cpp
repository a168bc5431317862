/*
 * Declares a group's fields and rejects an alpha outside 0 to 1, where SetAlpha would clamp it.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::Describe(Fields& fields) {
    fields.Optional("alpha", alpha_);
    fields.Optional("blocksTouches", blocksTouches);
    fields.Check(alpha_ >= 0 && alpha_ <= 1, "expected an alpha from 0 to 1");
}

}  // namespace engine
