/*
 * Stores the owner's local scale on attachment, for GetInitScale to return later.
 */
#include "game/battle/effects/InitGetAwakeScale.h"

#include "engine/scene/SceneObject.h"

REGISTER_COMPONENT(InitGetAwakeScale);

void InitGetAwakeScale::OnAttached() {
    AwakeScale = Owner()->LocalScale();
}
