#include "engine/physics/ShapeQueries.h"

#include <limits>

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

#include "engine/physics/BulletShape.h"

namespace engine {
namespace {

/// How far before and behind a shape's box the piece of the ray that Bullet gets begins and ends.
constexpr float kRayLead = 0.1f;

struct Span {
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
};

/// The part of the ray's line inside the tightest box around the shape.
std::optional<Span> ClipToBox(const Ray& ray, const ColliderShape& shape) {
    const Quat toLocal = glm::conjugate(shape.rotation);
    const Vec3 origin = toLocal * (ray.origin - shape.center);
    const Vec3 direction = toLocal * ray.direction;
    const Vec3 reach = shape.halfSize + shape.radius;
    Span span;
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > reach[axis]) return std::nullopt;
            continue;
        }
        const float low = (-reach[axis] - origin[axis]) / direction[axis];
        const float high = (reach[axis] - origin[axis]) / direction[axis];
        span.enter = std::max(span.enter, std::min(low, high));
        span.leave = std::min(span.leave, std::max(low, high));
    }
    if (span.enter >= span.leave || span.leave < 0 || std::isinf(span.leave)) return std::nullopt;
    return span;
}

}  // namespace

bool Overlap(const ColliderShape& a, const ColliderShape& b) {
    const BulletShape first(a), second(b);
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver penetration;
    btGjkPairDetector detector(first.volume, second.volume, &simplex, &penetration);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = first.transform;
    input.m_transformB = second.transform;
    btPointCollector closest;
    detector.getClosestPoints(input, closest, nullptr);
    // There is no result for shapes that lie too deep in one another to have a way out.
    return !closest.m_hasResult || closest.m_distance <= 0;
}

std::optional<float> DistanceAlongRay(const Ray& ray, const ColliderShape& shape) {
    const std::optional<Span> span = ClipToBox(ray, shape);
    if (!span) return std::nullopt;
    // For a box the clipping is the answer, and exact where Bullet's iteration is not: on ground hundreds of units
    // wide.
    if (shape.kind == ColliderShape::Kind::Box) return span->enter >= 0 ? std::optional{span->enter} : std::nullopt;

    const float start = std::max(0.f, span->enter - kRayLead);
    const float end = span->leave + kRayLead;
    const btTransform from = ToBullet(ray.At(start), {});
    const btTransform to = ToBullet(ray.At(end), {});
    const BulletShape target(shape);
    btCollisionObject object;
    btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionWorld::rayTestSingle(from, to, &object, target.volume, target.transform, result);
    if (!result.hasHit() || result.m_closestHitFraction <= 0) return std::nullopt;
    return Lerp(start, end, result.m_closestHitFraction);
}

}  // namespace engine
