/*
 * Reads and checks the size of a playing area, and on attachment derives the limits of its round
 * form. Later changes to width or height do not reach those derived values.
 */
#include "game/battle/maps/MapBoundary.h"

#include "engine/scene/Fields.h"

namespace zubg_brannock {
namespace {

constexpr float kSafeShare = 0.72f;

}  // namespace

REGISTER_COMPONENT(MapBoundary);

void MapBoundary::Describe(Fields& fields) {
    fields.Optional("width", width);
    fields.Optional("height", height);
    fields.Optional("isSquare", isSquare);
    fields.Optional("lengthOfSquare", lengthOfSquare);
    fields.Check(width > 0 && height > 0 && lengthOfSquare > 0, "the sizes must be above 0");
}

void MapBoundary::OnAttached() {
    trf = Owner();
    radius = std::min(width, height) * 0.5f;
    // The default 6 by 6 gives a radius of 3, a safeDist of 2.16 and a square of 4.6656.
    safeDist = radius * kSafeShare;
    sqSafeDist = safeDist * safeDist;
}

}  // namespace zubg_brannock
