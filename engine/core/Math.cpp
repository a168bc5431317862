/*
 * Converts between angles and rotations, builds matrices, and measures boxes, steps and rays.
 * Callers see degrees; radians appear only around the trigonometric calls. Degenerate input, such
 * as a zero vector, takes a branch of its own before it can reach a division.
 */
#include "engine/core/Math.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

// Maps -30 to 330, while noise such as -0.00005 becomes 0.
float WrapDegrees(float radians) {
    const float degrees = radians * kRadToDeg;
    // Rounding noise just below zero would otherwise read as a full turn.
    return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.f);
}

}  // namespace

Vec3 MoveTowards(Vec3 from, Vec3 goal, float maxStep) {
    const float distance = glm::distance(from, goal);
    // The test for zero matters when maxStep is negative: the second test then fails even at the
    // goal, and the division below would be by zero.
    if (distance == 0 || distance <= maxStep) return goal;
    return from + (goal - from) / distance * maxStep;
}

float AngleBetween(Vec3 a, Vec3 b) {
    const float lengths = std::sqrt(LengthSquared(a) * LengthSquared(b));
    if (lengths < 1e-15f) return 0;
    // Rounding can push the cosine of parallel vectors slightly past 1, where acos gives NaN.
    return std::acos(std::clamp(glm::dot(a, b) / lengths, -1.f, 1.f)) * kRadToDeg;
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(degrees * kDegToRad, Normalized(axis));
}

Quat Euler(Vec3 degrees) {
    // In a quaternion product the rightmost factor turns the vector first.
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

// Column 2 is the turned forward axis, (sin y cos x, -sin x, cos y cos x), which yields x and y.
// The y parts of columns 0 and 1 are cos x sin z and cos x cos z, which yield z.
Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float sinX = std::clamp(-m[2].y, -1.f, 1.f);
    const float x = WrapDegrees(std::asin(sinX));
    // Looking straight up or down, y and z turn about the same axis; y takes it all.
    if (std::abs(sinX) > 0.999999f) return {x, WrapDegrees(std::atan2(-m[0].z, m[0].x)), 0};
    return {x, WrapDegrees(std::atan2(m[2].x, m[2].z)), WrapDegrees(std::atan2(m[0].y, m[1].y))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{}) return {};
    Vec3 x = Normalized(glm::cross(up, z));
    // The cross product vanishes when forward runs along up. Straight up, z is (0, 1, 0), so the
    // right axis is kept as x.
    if (x == Vec3{}) x = std::abs(z.x) < 0.9f ? glm::normalize(kRight - z * z.x) : kUp;
    return glm::quat_cast(glm::mat3{x, glm::cross(z, x), z});
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4{axes[0] * scale.x, 0}, Vec4{axes[1] * scale.y, 0}, Vec4{axes[2] * scale.z, 0}, Vec4{position, 1}};
}

// Each edge of the box adds the absolute extent of its turned axis. A box of size (4, 2, 2) given
// a quarter turn about y becomes (2, 2, 4).
Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec3 size = Size();
    Vec3 turnedSize;
    for (int axis = 0; axis < 3; ++axis) turnedSize += glm::abs(Vec3{matrix[axis]}) * size[axis];
    return Around(Vec3{matrix * Vec4{Center(), 1}}, turnedSize);
}

std::optional<float> DistanceAlongRay(const Ray& ray, Vec3 a, Vec3 b, Vec3 c) {
    // The ray's point is a + u (b - a) + v (c - a), solved by Cramer's rule.
    constexpr float kParallel = 1e-9f;
    const Vec3 ab = b - a, ac = c - a;
    const Vec3 across = glm::cross(ray.direction, ac);
    const float determinant = glm::dot(ab, across);
    // The ray runs parallel to the triangle's plane, or the triangle has no area. Either sign of
    // the determinant is accepted, which is what makes both sides count.
    if (std::abs(determinant) < kParallel) return std::nullopt;
    const Vec3 fromA = ray.origin - a;
    const float u = glm::dot(fromA, across) / determinant;
    if (u < 0 || u > 1) return std::nullopt;
    const Vec3 up = glm::cross(fromA, ab);
    const float v = glm::dot(ray.direction, up) / determinant;
    // With u = 0.7 and v = 0.5 the sum is 1.2, so the point lies beyond the edge from b to c.
    if (v < 0 || u + v > 1) return std::nullopt;
    const float distance = glm::dot(ac, up) / determinant;
    return distance >= 0 ? std::optional{distance} : std::nullopt;
}

}  // namespace engine
