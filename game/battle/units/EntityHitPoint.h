#pragma once

#include "game/EngineTypes.h"

namespace zubdemo::vorn {

/// A unit's hit circle, on its child "_HitPoint": where shots start and aim, and from where splashes are measured.
class EntityHitPoint : public Component {
public:
    float Scale() const { return _scale; }
    void SetScale(float scale) { _scale = scale; }
    /// For the unit's own pushing and for the reach of its attackers. Shots and splashes use the bare radius.
    float ScaledRadius() const { return radius * _scale; }
    Vec3 Position() const;

    void Describe(Fields& fields) override;

    float radius = 0.5f;
    Ref<SceneObject> trf;

private:
    void OnAttached() override;

    float _scale = 1;
};

}  // namespace zubdemo::vorn
