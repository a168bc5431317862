/*
 * Finds the collider's object under a screen point. Cameras gathers the running cameras that share
 * an object with a running ray caster, and ObjectAt sends a ray from each in turn until one hits,
 * so a miss falls through to the next camera.
 */
#include "engine/ui/PhysicsRaycaster.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/ui/RunningList.h"

namespace engine {

REGISTER_COMPONENT(PhysicsRaycaster);

std::vector<Camera*> PhysicsRaycaster::Cameras() {
    std::vector<Camera*> cameras;
    for (const PhysicsRaycaster* caster : RunningList<PhysicsRaycaster>::All()) {
        auto* camera = caster->Owner()->GetComponent<Camera>();
        if (camera && camera->IsRunning()) cameras.push_back(camera);
    }
    // Greater depth comes first, and cameras of equal depth keep the order of the running list.
    std::ranges::stable_sort(cameras, std::greater{}, &Camera::depth);
    return cameras;
}

SceneObject* PhysicsRaycaster::ObjectAt(Vec2 screenPoint) {
    for (const Camera* camera : Cameras()) {
        if (!camera->PixelRect().Contains(screenPoint)) continue;
        // A layer must be in both masks: 0110 and 0011 leave 0010.
        const LayerMask layers{camera->layers.bits & camera->Owner()->GetComponent<PhysicsRaycaster>()->layers_.bits};
        if (const auto hit = Physics::CastRay(camera->ScreenRay(screenPoint), camera->farPlane, layers))
            return hit->object;
    }
    return nullptr;
}

void PhysicsRaycaster::Describe(Fields& fields) {
    fields.Optional("layers", layers_);
}

void PhysicsRaycaster::OnEnabled() {
    RunningList<PhysicsRaycaster>::Add(this);
}

}  // namespace engine
