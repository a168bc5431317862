/*
 * Culls, lights and colours a model's faces itself and hands on finished triangles in world space.
 * Draw and DistanceAlongRay both try the cheap sphere of Reach first, and only then have
 * PartsInWorld work out the pose. Draw turns each matrix into a PlacedPart, which knows the camera
 * for culling, and makes one FaceShader for the light. GetPass then decides between AddSolid and
 * AddBlended, which share the walk in ForFrontFaces.
 */
#include "engine/render/ModelRenderer.h"

#include <array>
#include <span>

#include <glm/mat3x3.hpp>

#include "engine/animation/Animator.h"
#include "engine/render/Batch.h"
#include "engine/render/DrawList.h"
#include "engine/render/Lighting.h"
#include "engine/render/Model.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

/// A clip may take parts this far beyond the bounds at rest.
constexpr float kPoseReach = 2;

/// One part of a model, placed in the world.
struct PlacedPart {
    PlacedPart() = default;
    PlacedPart(const Mat4& matrix, const View& view) : axes(matrix), origin(matrix[3]) {
        // The cofactors turn normals under any scale, and serve as the inverse without a division.
        normals = {glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]), glm::cross(axes[0], axes[1])};
        const float volume = glm::dot(axes[0], normals[0]);
        // A mirrored part has a negative volume and cofactors that point inwards; the flip turns
        // them out again.
        if (volume < 0) normals *= -1.f;
        // With the vector on the left this applies the transpose, which is the inverse of `axes`
        // times the absolute volume. At a uniform scale of 2 the volume is 8 and the cofactors are
        // 4: a camera 10 units along an axis gives 40, which is 8 times its true place in the
        // part, 5.
        eye = (view.orthographic ? -view.forward : view.position - origin) * normals;
        // An orthographic camera is a direction without a place, so the corner's position must not
        // count.
        eyeWeight = view.orthographic ? 0 : std::abs(volume);
    }

    // Both terms carry the same factor, which is never negative, so the sign is right without
    // dividing it out. Hidden faces are thus dropped before any corner is transformed.
    bool FacesCamera(const ModelVertex& corner) const {
        return glm::dot(corner.normal, eye - corner.position * eyeWeight) > 0;
    }
    Vec3 Place(Vec3 position) const { return axes * position + origin; }

    glm::mat3 axes;
    Vec3 origin;
    glm::mat3 normals;
    /// The camera in the part's own space, in homogeneous form.
    Vec3 eye;
    float eyeWeight = 0;
};

using PlacedParts = std::array<PlacedPart, Model::kMaxParts>;

/// Works out the light on a face.
class FaceShader {
public:
    // Dividing by 255 here lets the shade be multiplied straight with the vertices' byte colours.
    // The material's alpha counts for plain faces too, its colour for team faces only.
    FaceShader(Material material, Color tint)
        : plain_(ToVec4(tint.WithAlpha(tint.a * material.GetColor().a)) / 255.f),
          team_(ToVec4(tint * material.GetColor()) / 255.f),
          lit_(material.GetShader() == Material::Shader::Lit || material.GetShader() == Material::Shader::Transparent) {
        const Lighting& lighting = Lighting::Current();
        toSun_ = -Normalized(lighting.sunDirection);
        sun_ = Vec3{ToVec4(lighting.sunColor)};
        // Half the sum and half the difference blend by the normal's height: y = 1 gives the sky
        // colour, -1 the ground colour and 0 their mean.
        ambient_ = Vec3{ToVec4(lighting.skyColor + lighting.groundColor)} / 2.f;
        skyward_ = Vec3{ToVec4(lighting.skyColor - lighting.groundColor)} / 2.f;
    }

    /// What the face's own colours, as bytes, are multiplied by.
    Vec4 Shade(const ModelVertex& corner, const PlacedPart& part) const {
        const Vec4 color = corner.team ? team_ : plain_;
        if (!lit_ || corner.glow) return color;
        // The cofactors carry the part's scale, so the length must be set back to 1.
        const Vec3 normal = glm::normalize(part.normals * corner.normal);
        return color * Vec4{ambient_ + skyward_ * normal.y + sun_ * std::max(0.f, glm::dot(normal, toSun_)), 1};
    }

private:
    Vec4 plain_, team_;
    bool lit_;
    Vec3 toSun_, sun_, ambient_, skyward_;
};

Vec4 ColorOf(const ModelVertex& corner, Vec4 shade) {
    return Vec4{corner.color[0], corner.color[1], corner.color[2], corner.color[3]} * shade;
}

/// Calls `emit(corners, part, shade)` for each face that is turned towards the camera.
template <class Emit>
void ForFrontFaces(const Model& model, const PlacedParts& parts, const FaceShader& shader, Emit emit) {
    const ModelVertex* const end = model.vertices.data() + model.vertices.size();
    // The number of vertices must be a multiple of three, or the loop never meets `end`. The first
    // corner speaks for the whole face in part, normal, team and glow.
    for (const ModelVertex* face = model.vertices.data(); face != end; face += 3) {
        const PlacedPart& part = parts[face->part];
        if (part.FacesCamera(*face)) emit(face, part, shader.Shade(*face, part));
    }
}

void AddSolid(DrawList& list, const Model& model, const PlacedParts& parts, const FaceShader& shader) {
    // The size passed is the most that can be written; EndSolid gets the real number, which is
    // smaller when faces are turned away.
    DrawList::SolidVertex* const first = list.BeginSolid(static_cast<int>(model.vertices.size()));
    DrawList::SolidVertex* out = first;
    ForFrontFaces(model, parts, shader, [&](const ModelVertex* face, const PlacedPart& part, Vec4 shade) {
        const std::uint32_t usual = PackColor(ColorOf(*face, shade));
        for (const ModelVertex& corner : std::span{face, 3})
            *out++ = {part.Place(corner.position),
                      corner.color == face->color ? usual : PackColor(ColorOf(corner, shade))};
    });
    list.EndSolid(static_cast<int>(out - first));
}

void AddBlended(Batch& batch, const Model& model, const PlacedParts& parts, const FaceShader& shader) {
    ForFrontFaces(model, parts, shader, [&](const ModelVertex* face, const PlacedPart& part, Vec4 shade) {
        const auto vertex = [&](const ModelVertex& corner) {
            const Vec4 color = ColorOf(corner, shade);
            return BatchVertex{part.Place(corner.position), {}, {color.x, color.y, color.z, color.w}};
        };
        batch.AddTriangle(Batch::kNoImage, vertex(face[0]), vertex(face[1]), vertex(face[2]));
    });
}

/// Where the renderer's faces may lie, in any pose of `animator`: a sphere around its bounds at rest.
struct Reach {
    Reach(const ModelRenderer& renderer, const Animator* animator) {
        const Bounds bounds = renderer.WorldBounds();
        center = bounds.Center();
        // Half the diagonal: bounds of 2 by 2 by 1 have a diagonal of 3, so the radius is 1.5, or
        // 3 with an animator.
        radius = glm::length(bounds.Size()) / 2 * (animator ? kPoseReach : 1);
    }

    Vec3 center;
    float radius;
};

/// Each part's matrix from model space to the world, in the pose of `animator`, if any.
std::array<Mat4, Model::kMaxParts> PartsInWorld(const ModelRenderer& renderer, const Model& model,
                                                const Animator* animator) {
    // Only the first `partCount` entries count. Without an animator they keep the default Mat4,
    // which has to be the identity for the parts to stand at rest.
    std::array<Mat4, Model::kMaxParts> pose;
    const std::size_t partCount = model.parts.size();
    if (animator) animator->Pose(model, std::span{pose}.first(partCount));
    for (std::size_t i = 0; i < partCount; ++i) pose[i] = renderer.Owner()->WorldMatrix() * pose[i];
    return pose;
}

}  // namespace

REGISTER_COMPONENT(ModelRenderer);

Bounds ModelRenderer::LocalBounds() const {
    return model_ ? model_->bounds : Bounds{};
}

Renderer::Pass ModelRenderer::GetPass() const {
    const Material::Shader shader = GetMaterial().GetShader();
    const bool opaque = shader == Material::Shader::Lit || shader == Material::Shader::Unlit;
    return opaque && tint.a >= 1 && !onTop ? Pass::Solid : Pass::Blended;
}

std::optional<float> ModelRenderer::DistanceAlongRay(const Ray& ray) const {
    if (!model_ || tint.a <= 0) return std::nullopt;
    const Animator* animator = Owner()->GetComponentInParents<Animator>();
    const Reach reach(*this, animator);
    // The ray's nearest point to the centre, which needs a direction of length 1. A centre 3 units
    // off the line with a radius of 2 is a miss, as 9 > 4.
    const float along = glm::dot(reach.center - ray.origin, ray.direction);
    if (LengthSquared(ray.At(along) - reach.center) > reach.radius * reach.radius) return std::nullopt;

    const std::array<Mat4, Model::kMaxParts> parts = PartsInWorld(*this, *model_, animator);
    const auto place = [&](const ModelVertex& corner) { return Vec3{parts[corner.part] * Vec4{corner.position, 1}}; };
    std::optional<float> nearest;
    const std::vector<ModelVertex>& corners = model_->vertices;
    for (std::size_t face = 0; face + 2 < corners.size(); face += 3) {
        // Qualified, as the member function hides the free one of the same name. FacesCamera is
        // not asked, so faces turned away from the camera are tried too.
        const auto distance =
            engine::DistanceAlongRay(ray, place(corners[face]), place(corners[face + 1]), place(corners[face + 2]));
        if (distance && (!nearest || *distance < *nearest)) nearest = distance;
    }
    return nearest;
}

void ModelRenderer::Draw(Batch& batch) {
    if (!model_ || tint.a <= 0) return;
    const Animator* animator = Owner()->GetComponentInParents<Animator>();
    if (const Reach reach(*this, animator); !batch.GetView().Sees(reach.center, reach.radius)) return;

    const std::array<Mat4, Model::kMaxParts> pose = PartsInWorld(*this, *model_, animator);
    PlacedParts parts;
    for (std::size_t i = 0; i < model_->parts.size(); ++i) parts[i] = {pose[i], batch.GetView()};

    const FaceShader shader(GetMaterial(), tint);
    if (GetPass() == Pass::Solid) return AddSolid(batch.List(), *model_, parts, shader);
    if (GetMaterial().GetShader() == Material::Shader::Additive) batch.SetAdditive();
    AddBlended(batch, *model_, parts, shader);
}

void ModelRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Optional("model", model_);
    fields.Optional("tint", tint);
}

}  // namespace engine
