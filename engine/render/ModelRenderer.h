#pragma once

#include <span>

#include "engine/render/Renderer.h"

namespace engine {

struct Model;

/// Moves the parts of a model. It is asked only when the model is drawn.
class PoseSource {
public:
    /// Fills in one matrix for each part of the model, from the space of the part's vertices to the model's space.
    virtual void Pose(const Model& model, std::span<Mat4> parts) const = 0;

protected:
    ~PoseSource() = default;
};

/// Draws a model. The material's colour goes on the model's team faces, and its shader decides on light and blending.
class ModelRenderer : public Renderer {
public:
    const Model* GetModel() const { return model_; }
    void SetModel(const Model* model) { model_ = model; }
    /// The source is used for as long as `owner` lives. Without one the model stands at rest.
    void SetPoseSource(const Object* owner, const PoseSource* source);

    /// Of the model at rest.
    Bounds LocalBounds() const override;
    Pass GetPass() const override;
    void Draw(Batch& batch) override;
    void Describe(Fields& fields) override;

    /// Multiplies every face. With an alpha below 1 the model is blended.
    Color tint;

private:
    const Model* model_ = nullptr;
    Handle poseOwner_;
    const PoseSource* poseSource_ = nullptr;
};

}  // namespace engine
