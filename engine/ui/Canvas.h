#pragma once

#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/ui/UiRect.h"

namespace engine {

/// The root of a tree of rectangles. It stands in front of an orthographic camera and fills its view: 720 units wide
/// and at least 1280 high. Canvases stack by their camera's depth, and then by sorting order.
class Canvas final : public Renderer {
public:
    static constexpr float kReferenceWidth = 720;
    static constexpr float kReferenceHeight = 1280;

    /// The running canvases that have a running camera, the lowest first.
    static std::vector<Canvas*> Stack();
    /// Called by the frame loop: follows the screen's size and the cameras.
    static void FitAll();

    /// Null while the scene has no such camera.
    Camera* WorldCamera() const;
    void SetWorldCamera(Camera* camera);
    UiRect* Rectangle() const { return UiRect::Of(Owner()); }
    Vec2 Size() const { return Rectangle()->Size(); }

    Pass GetPass() const override { return Pass::Canvas; }
    void Draw(Batch& batch) override;
    void Describe(Fields& fields) override;

private:
    void OnAttached() override;
    void OnEnabled() override;
    void OnParentChanged() override { FitToCamera(); }
    void FollowCamera();
    Vec3 ViewSize() const;
    void FitToCamera();

    mutable Ref<Camera> camera_;
    std::string cameraName_ = "UICamera";
    float distance_ = 100;
    Ref<UiRect> rect_;
    Mat4 fittedView_{0};  ///< The camera's place and the view's size for which it was last fitted.
    Vec3 fittedSize_;
};

}  // namespace engine
