/*
 * Gives the hit circle its place by reading the owner's current position, so OnAttached must have
 * run before Position is called.
 */
#include "game/battle/units/EntityHitPoint.h"

#include "engine/scene/Fields.h"

namespace zubdemo::vorn {

REGISTER_COMPONENT(EntityHitPoint);

void EntityHitPoint::Describe(Fields& fields) {
    fields.Optional("radius", radius);
}

void EntityHitPoint::OnAttached() {
    trf = Owner();
}

Vec3 EntityHitPoint::Position() const {
    return trf->Position();
}

}  // namespace zubdemo::vorn
