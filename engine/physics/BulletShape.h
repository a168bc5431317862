#pragma once

// Only for the source files of this folder: nothing else sees Bullet.

#include <variant>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/physics/Collider.h"

namespace engine {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform{btQuaternion{rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position)};
}
inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quat FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

/// A collider's volume in Bullet's terms, without an allocation.
class BulletShape {
public:
    explicit BulletShape(const ColliderShape& shape) : transform(ToBullet(shape.center, shape.rotation)) {
        switch (shape.kind) {
            case ColliderShape::Kind::Box: volume = &storage_.emplace<btBoxShape>(ToBullet(shape.halfSize)); break;
            case ColliderShape::Kind::Sphere: volume = &storage_.emplace<btSphereShape>(shape.radius); break;
            case ColliderShape::Kind::Capsule:
                volume = &storage_.emplace<btCapsuleShape>(shape.radius, 2 * shape.halfSize.y);
                break;
        }
    }
    BulletShape(const BulletShape&) = delete;

    btTransform transform;
    btConvexShape* volume = nullptr;

private:
    std::variant<std::monostate, btBoxShape, btSphereShape, btCapsuleShape> storage_;
};

}  // namespace engine
