#pragma once

#include "game/EngineTypes.h"

namespace zubdemo::vorn {
class Entity;
}

/// Slides a unit away from a blow, and then removes itself. Entity::Repel adds it.
class Repel : public Component {
public:
    /// Pushes `unit` by `distance` away from `origin`. Returns false, with an error logged, when there is no unit or
    /// no distance.
    bool Init(zubdemo::vorn::Entity* unit, Vec3 origin, float distance);

    // Nothing uses this yet.
    int degree = 0;

private:
    void OnFirstFrame() override;
    Routine Slide();

    Ref<zubdemo::vorn::Entity> entity;
    float r = 5;
    Vec3 start, current, end;
    bool isInited = false;
};
