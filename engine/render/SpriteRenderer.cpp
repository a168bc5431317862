/*
 * Draws a sprite and gives its bounds and its distance along a ray, all from one rectangle in the
 * plane z = 0. LocalRect derives that rectangle from size and pivot, and a matrix then places it
 * in the world, with its axes swapped for a flat sprite or turned to the view for one that faces
 * the camera.
 */
#include "engine/render/SpriteRenderer.h"

#include <glm/matrix.hpp>
#include <glm/vector_relational.hpp>

#include "engine/render/Batch.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

constexpr float kSpriteUnitsPerWorldUnit = 100;

// Swaps the y and z columns, so that the sprite's height runs along the object's z axis.
Mat4 LaidFlat(const Mat4& matrix) {
    return {matrix[0], matrix[2], matrix[1], matrix[3]};
}

// Keeps the object's position and the lengths of its x and y axes, but takes the directions from
// the view.
Mat4 TurnedTo(const View& view, const Mat4& matrix) {
    return {Vec4{view.right * glm::length(Vec3{matrix[0]}), 0}, Vec4{view.up * glm::length(Vec3{matrix[1]}), 0},
            Vec4{view.forward, 0}, matrix[3]};
}

}  // namespace

REGISTER_COMPONENT(SpriteRenderer);

Rect SpriteRenderer::LocalRect() const {
    // A 200 by 50 image without a set size covers 2 by 0.5; with the pivot at (0.5, 0) its
    // rectangle starts at (-1, 0).
    const Vec2 extent = size.value_or(sprite ? sprite.Size() / kSpriteUnitsPerWorldUnit : Vec2{1});
    return {-extent.x * pivot.x, -extent.y * pivot.y, extent.x, extent.y};
}

Bounds SpriteRenderer::LocalBounds() const {
    const Rect rect = LocalRect();
    const Bounds upright{{rect.Min(), 0}, {rect.Max(), 0}};
    return facing == Facing::Flat ? upright.Transformed(LaidFlat(Mat4{})) : upright;
}

std::optional<float> SpriteRenderer::DistanceAlongRay(const Ray& ray) const {
    const Mat4 matrix = facing == Facing::Flat ? LaidFlat(Owner()->WorldMatrix()) : Owner()->WorldMatrix();
    // The map is affine, so a distance along the ray is the same in both spaces.
    const Mat4 toLocal = glm::inverse(matrix);
    const Vec3 origin{toLocal * Vec4{ray.origin, 1}};
    const Vec3 direction{toLocal * Vec4{ray.direction, 0}};
    // The ray runs parallel to the sprite's plane, and the division below would be by zero.
    if (direction.z == 0) return std::nullopt;
    const float distance = -origin.z / direction.z;
    const Rect rect = LocalRect();
    const Vec2 point{origin + direction * distance};
    const bool inside =
        glm::all(glm::greaterThanEqual(point, rect.Min())) && glm::all(glm::lessThanEqual(point, rect.Max()));
    return distance >= 0 && inside ? std::optional{distance} : std::nullopt;
}

void SpriteRenderer::Draw(Batch& batch) {
    if (color.a <= 0) return;
    Mat4 matrix = Owner()->WorldMatrix();
    if (facing == Facing::Flat) matrix = LaidFlat(matrix);
    if (facing == Facing::Camera) matrix = TurnedTo(batch.GetView(), matrix);

    const Rect rect = LocalRect();
    // Two sides together are at least as long as the diagonal, so half their sum encloses the
    // sprite: 3 by 4 gives 3.5, and the corners are 2.5 away.
    const float radius = glm::length(Vec3{matrix[0] * rect.width}) + glm::length(Vec3{matrix[1] * rect.height});
    if (!batch.GetView().Sees(Vec3{matrix * Vec4{rect.Center(), 0, 1}}, radius / 2)) return;
    batch.SetTransform(matrix);
    batch.SetMaterial(GetMaterial());
    batch.AddSprite(rect, sprite, color);
}

void SpriteRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Optional("sprite", sprite);
    fields.Optional("color", color);
    fields.Choice("facing", facing, {"upright", "flat", "camera"});
    fields.Optional("size", size);
    fields.Optional("pivot", pivot);
}

}  // namespace engine
