#pragma once

#include "game/EngineTypes.h"

namespace zubgame::debug {

/// The damage of one hit, shown where it landed.
class DamageNumber : public Component {
public:
    void SetNum(int num);

    /// Seconds left.
    float countdown = 3.8f;

private:
    void OnCreated() override;

    Ref<Label> text_;
};

/// A unit's reach, drawn on the ground around it. The template has a diameter of 1.
class RangeCircle : public Component {
public:
    void SetTarget(SceneObject* target, float radius);

private:
    void OnFrame() override;

    Ref<SceneObject> trfTarget;
};

}  // namespace zubgame::debug
