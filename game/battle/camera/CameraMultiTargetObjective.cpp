/*
 * Enters its object in the main camera's target list and takes it out again when destroyed.
 * Clearing `enableTracking` leaves the entry in the list, but the rig passes over it.
 */
#include "game/battle/camera/CameraMultiTargetObjective.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Fields.h"
#include "game/battle/camera/CameraMultitarget.h"

REGISTER_COMPONENT(CameraMultiTargetObjective);

void CameraMultiTargetObjective::Describe(Fields& fields) {
    fields.Optional("enableTracking", enableTracking);
}

void CameraMultiTargetObjective::OnCreated() {
    renderer_ = Owner()->RequireComponent<Renderer>();
}

// Does not check for an existing entry, while RemoveTracking erases only the first one it finds.
void CameraMultiTargetObjective::AddTracking() {
    if (auto* rig = CameraMultitarget::OfMainCamera()) rig->TargetObjects().push_back(this);
}

void CameraMultiTargetObjective::RemoveTracking() {
    auto* rig = CameraMultitarget::OfMainCamera();
    if (!rig) return;
    auto& targets = rig->TargetObjects();
    if (const auto entry = std::find(targets.begin(), targets.end(), this); entry != targets.end())
        targets.erase(entry);
}

Bounds CameraMultiTargetObjective::WorldBounds() const {
    return renderer_->WorldBounds();
}
