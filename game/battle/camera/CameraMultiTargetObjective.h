#pragma once

#include "game/EngineTypes.h"

/// Marks an object that the battle camera keeps in view. The renderer on the same object gives its size.
class CameraMultiTargetObjective : public Component {
public:
    /// Joins the main camera's rig, which happens by itself in the object's first frame.
    void AddTracking();
    void RemoveTracking();
    Bounds WorldBounds() const;

    void Describe(Fields& fields) override;

    bool enableTracking = true;

    // Nothing uses this yet.
    bool prevEnabled = false;

private:
    void OnCreated() override;
    void OnFirstFrame() override { AddTracking(); }
    void OnDestroyed() override { RemoveTracking(); }

    Ref<Renderer> renderer_;
};
