/*
 * Registers the marker components; of these only Flash has code here, which stops its owner's
 * tweens on creation and activates the owner on request.
 */
#include "game/battle/effects/Markers.h"

#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"

REGISTER_COMPONENT(PEDestoryTimed);

namespace zubdemo::vorn {

REGISTER_COMPONENT(Grave);
REGISTER_COMPONENT(Flash);
REGISTER_COMPONENT(EntityInspector);

void Flash::Describe(Fields& fields) {
    fields.Optional("waitTime", waitTime);
}

void Flash::OnCreated() {
    Tweens::KillAll(Owner());
}

void Flash::FlashShow() {
    Owner()->SetActive(true);
}

}  // namespace zubdemo::vorn
