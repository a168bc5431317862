#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// A collider's volume in the world: a box with rounded edges. A sphere and a capsule are all rounding.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule };

    Kind kind = Kind::Box;
    Vec3 center;
    Quat rotation;
    Vec3 halfSize;  ///< Without the radius. A capsule lies along y.
    float radius = 0;

    Bounds WorldBounds() const;
};

/// A volume that rays hit and rigid bodies meet, while the component runs. Moving one costs nothing.
/// Fields: "center", "isTrigger".
class Collider : public Component {
public:
    Vec3 center;
    /// A trigger reports what enters it, and stops nothing.
    bool isTrigger = false;

    virtual ColliderShape Shape() const = 0;
    Bounds WorldBounds() const { return Shape().WorldBounds(); }

    void Describe(Fields& fields) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class PhysicsWorld;

    std::size_t worldIndex_ = 0;
};

/// Field: "size".
class BoxCollider final : public Collider {
public:
    Vec3 size{1};

    ColliderShape Shape() const override;
    void Describe(Fields& fields) override;
};

/// Field: "radius".
class SphereCollider final : public Collider {
public:
    float radius = 0.5f;

    ColliderShape Shape() const override;
    void Describe(Fields& fields) override;
};

/// Stands along the object's y axis. Fields: "radius", "height" (from tip to tip).
class CapsuleCollider final : public Collider {
public:
    float radius = 0.5f;
    float height = 2;

    ColliderShape Shape() const override;
    void Describe(Fields& fields) override;
};

}  // namespace engine
