#pragma once

#include <string>

#include "game/EngineTypes.h"

namespace zubdemo::vorn {

class BattleController;
class Entity;

/// The values of a skill's and a projectile's `type`. Any other positive one is a plain blast.
namespace SkillType {
inline constexpr int kKnockBack = 2;
inline constexpr int kStrengthen = 3;
inline constexpr int kKnockUp = 4;
}  // namespace SkillType

/// A pooled shot that flies in an arc and hits the first opponent it touches. With a positive `type` it is the blast
/// of a boss skill instead, and stays where it is.
class Projectile : public Component {
public:
    enum class MoveMode { Linear, Curve };

    /// Starts from where the object stands.
    void Launch(Vec3 endPosition);
    void HitTargets();
    void HurtMany(float radius);
    void HurtTarget(Entity* unit);
    /// Leaves a hit effect and goes back to the pool.
    void KillSelf();

    void Describe(Fields& fields) override;

    // Set by the shooter.
    Ref<BattleController> battleController;
    bool isEnemy = false;
    int damage = 0;
    /// The radius of the splash; 0 for none.
    float damageRange = 0;
    Template hitEffPrefab;
    /// The pool tag of the hit effect.
    std::string selfTag;
    int type = 0;
    /// Multiplies the damage of a knock-back or knock-up.
    int attackAddOdds = 0;
    /// The distance of a knock-back.
    int repelDegree = 0;

    // Nothing reads these yet.
    int buffAllAddOdds = 0;
    int flyDegree = 0;
    MoveMode moveMode = MoveMode::Curve;
    float splashRadius = 0;
    bool hitAlly = false;
    bool stickOnLand = false;
    bool finishOnPathEnd = false;
    bool finishOnHitGround = false;

private:
    void OnAttached() override;
    void OnFrame() override;

    bool IsBlast() const { return type > 0; }
    Vec3 CurvePoint(float t) const;
    void ShowHitEffect() const;

    float speed = 20;
    /// The height of the curve's control point, per unit of distance.
    float curveHeightRate = 1.4f;
    Ref<SceneObject> trf;
    bool alive = false;
    Vec3 startPos, ctrlPos, endPos, prevPos;
    float lifeTime = 0;
    float timeElapsed = 0;
};

}  // namespace zubdemo::vorn
