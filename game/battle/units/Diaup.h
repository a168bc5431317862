#pragma once

#include "engine/core/Random.h"
#include "game/EngineTypes.h"

namespace zubdemo::vorn {

class Entity;
class EntityAnim;

/// Throws a unit into the air, away from a blow, and removes itself at the landing. Entity::KnockOut adds it.
class Diaup : public Component {
public:
    static constexpr float minHight = 2;
    static constexpr float maxHight = 10;

    void Init(Vec3 origin);
    static float GetHightForDiaup(float min, float max) { return Random::Range(min, max); }

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void KeepShadowOnGround();

    Ref<Entity> entity;
    Ref<EntityAnim> anim;
    /// The velocity along the ground, and upwards.
    Vec3 direction;
    float speed = 0;
    /// Gravity.
    float a = -150;
    /// The peak.
    float hight = 0;
    /// The unit's local position.
    Vec3 lp;
    Ref<SpriteRenderer> shadow;
    Color shadowColor;
    Vec3 shadowP;
};

}  // namespace zubdemo::vorn
