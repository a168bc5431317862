#pragma once

#include "engine/render/Renderer.h"

namespace engine {

struct Model;

/// Draws a model, in the pose of the nearest Animator on or above its object. The material's colour goes on the
/// model's team faces, and its shader decides on light and blending.
class ModelRenderer : public Renderer {
public:
    const Model* GetModel() const { return model_; }
    void SetModel(const Model* model) { model_ = model; }

    /// Of the model at rest.
    Bounds LocalBounds() const override;
    Pass GetPass() const override;
    /// Where the ray meets the model's faces in its present pose; none when it misses. For telling what a press is on.
    std::optional<float> DistanceAlongRay(const Ray& ray) const;
    void Draw(Batch& batch) override;
    void Describe(Fields& fields) override;

    /// Multiplies every face. With an alpha below 1 the model is blended.
    Color tint;

private:
    const Model* model_ = nullptr;
};

}  // namespace engine
