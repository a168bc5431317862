#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {

class Camera;

/// On a camera's object: while it is enabled, touches that no canvas catches go to the pointer handlers of the
/// collider that the camera sees there.
class PhysicsRaycaster final : public Component {
public:
    /// What the running ray casters see at a screen point, the topmost camera first; null for nothing.
    static SceneObject* ObjectAt(Vec2 screenPoint);
    /// The cameras of the running ray casters, the topmost first.
    static std::vector<Camera*> Cameras();

    void Describe(Fields& fields) override;

private:
    void OnEnabled() override;

    LayerMask layers_;
};

}  // namespace engine
