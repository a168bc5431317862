#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// The player's ear: nothing is heard unless one runs. Sounds have no place in the world.
class AudioListener final : public Component {
public:
    static bool IsAnyRunning();

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace engine
