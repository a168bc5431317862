#pragma once

#include "game/EngineTypes.h"

namespace engine {
class NavigationAgent;
}

/// Wanders between the children of the object "TargetPoints". The scene "MovementDemo" shows it.
class CharacterMovement : public Component {
    void OnFirstFrame() override;
    void OnFrame() override;

    Ref<NavigationAgent> agent_;
    Ref<SceneObject> targets_;
};
