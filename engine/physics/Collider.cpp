#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(SphereCollider);
REGISTER_COMPONENT(CapsuleCollider);

Bounds ColliderShape::WorldBounds() const {
    const Vec3 reach = glm::abs(rotation * kRight) * halfSize.x + glm::abs(rotation * kUp) * halfSize.y +
                       glm::abs(rotation * kForward) * halfSize.z + radius;
    return {center - reach, center + reach};
}

void Collider::Describe(Fields& fields) {
    fields.Optional("center", center);
    fields.Optional("isTrigger", isTrigger);
}

void Collider::OnEnabled() {
    PhysicsWorld::Get().Add(*this);
}

void Collider::OnDisabled() {
    PhysicsWorld::Get().Remove(*this);
}

ColliderShape BoxCollider::Shape() const {
    return {ColliderShape::Kind::Box, Owner()->TransformPoint(center), Owner()->Rotation(),
            glm::abs(size * Owner()->Scale()) * 0.5f};
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("size", size);
    fields.Check(size.x > 0 && size.y > 0 && size.z > 0, "expected a size above 0 on every axis");
}

ColliderShape SphereCollider::Shape() const {
    const Vec3 scale = glm::abs(Owner()->Scale());
    return {.kind = ColliderShape::Kind::Sphere,
            .center = Owner()->TransformPoint(center),
            .radius = radius * std::max({scale.x, scale.y, scale.z})};
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("radius", radius);
    fields.Check(radius > 0, "expected a radius above 0");
}

ColliderShape CapsuleCollider::Shape() const {
    const Vec3 scale = glm::abs(Owner()->Scale());
    const float worldRadius = radius * std::max(scale.x, scale.z);
    const float halfShaft = std::max(0.f, height * scale.y / 2 - worldRadius);
    return {ColliderShape::Kind::Capsule, Owner()->TransformPoint(center), Owner()->Rotation(), kUp * halfShaft,
            worldRadius};
}

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Optional("radius", radius);
    fields.Optional("height", height);
    fields.Check(radius > 0 && height > 0, "expected a radius and a height above 0");
}

}  // namespace engine
