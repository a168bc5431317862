/*
 * Fits a canvas to its camera's view and draws its tree into that camera's batch. FitToCamera does
 * the placing when the canvas is attached or enabled or gets a new parent or camera; FitAll
 * repeats it through FollowCamera once the view's size or the camera's matrix differs from the
 * last fit. Draw takes its items from CollectCanvasItems, each with the tint, clip and press it
 * inherits.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Application.h"
#include "engine/render/Batch.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasItems.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RunningList.h"
#include "engine/ui/text/Fonts.h"

namespace engine {

REGISTER_COMPONENT(Canvas);

namespace {
/// Stands in for the camera's until there is one.
constexpr float kDefaultHalfHeight = 100;
}  // namespace

std::vector<Canvas*> Canvas::Stack() {
    std::vector<Canvas*> stack;
    for (Canvas* canvas : RunningList<Canvas>::All()) {
        const Camera* camera = canvas->WorldCamera();
        if (camera && camera->IsRunning()) stack.push_back(canvas);
    }
    // Stable, so canvases equal in depth and sorting order keep the order of the running list.
    std::ranges::stable_sort(stack, {}, [](const Canvas* canvas) {
        return std::pair{canvas->WorldCamera()->depth, canvas->sortingOrder};
    });
    return stack;
}

void Canvas::FitAll() {
    const auto& canvases = RunningList<Canvas>::All();
    for (std::size_t i = 0; i < canvases.size(); ++i)
        if (Canvas* canvas = canvases[i]) canvas->FollowCamera();
}

void Canvas::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Optional("camera", camera_);
    fields.Optional("cameraName", cameraName_);
    fields.Optional("distance", distance_);
}

// Once found, the camera is kept; until then each call searches anew, first the canvas's own tree
// and then the scene. Inactive objects count too, so a caller that needs a running camera must
// check.
Camera* Canvas::WorldCamera() const {
    if (camera_) return camera_;
    SceneObject* root = Owner();
    while (root->Parent()) root = root->Parent();
    const SceneObject* named = root->FindInTree(cameraName_, Search::IncludeInactive);
    if (!named) named = Scene::Find(cameraName_, Search::IncludeInactive);
    if (named) camera_ = named->GetComponent<Camera>();
    return camera_;
}

void Canvas::SetWorldCamera(Camera* camera) {
    camera_ = camera;
    FitToCamera();
}

void Canvas::OnAttached() {
    rect_ = Rectangle();
    rect_->SetAnchors(Vec2{0.5f}, Vec2{0.5f}, Vec2{0.5f});
    FitToCamera();
}

void Canvas::OnEnabled() {
    Renderer::OnEnabled();
    RunningList<Canvas>::Add(this);
    FitToCamera();
}

/// The width and height in pixels, and the height in world units.
Vec3 Canvas::ViewSize() const {
    if (const Camera* camera = WorldCamera()) return {camera->PixelRect().Size(), 2 * camera->HalfHeight()};
    return {Screen::Width(), Screen::Height(), 2 * kDefaultHalfHeight};
}

void Canvas::FollowCamera() {
    const Camera* camera = WorldCamera();
    if (ViewSize() != fittedSize_ || (camera && camera->Owner()->WorldMatrix() != fittedView_)) FitToCamera();
}

void Canvas::FitToCamera() {
    fittedSize_ = ViewSize();
    // A view without pixels counts as 1 by 1, which keeps the divisions below from dividing by
    // zero.
    const Vec2 pixels = glm::max(Vec2{fittedSize_}, 1.f);
    // Compares the aspect ratios without dividing. A view of 1080 by 2400 pixels gives 720 by 1600
    // units; one of 1920 by 1080 gives about 2276 by 1280.
    const Vec2 size = pixels.x * kReferenceHeight <= pixels.y * kReferenceWidth
                          ? Vec2{kReferenceWidth, kReferenceWidth * pixels.y / pixels.x}
                          : Vec2{kReferenceHeight * pixels.x / pixels.y, kReferenceHeight};
    rect_->SetSize(size);

    const float parentScale = Owner()->Parent() ? Owner()->Parent()->Scale().y : 1;
    // World height over canvas height, with the parent's scale taken out: 200 over 1600 gives
    // 0.125, or 0.0625 under a parent scaled by 2.
    if (parentScale != 0) Owner()->SetLocalScale(fittedSize_.z / size.y / parentScale);
    if (const Camera* camera = WorldCamera()) {
        const SceneObject& eye = *camera->Owner();
        // Placing the canvas would move such a camera along with it, so the fit would never
        // settle.
        if (eye.IsUnder(Owner())) throw ContentError(Owner()->Path() + ": a canvas cannot hold its own camera");
        fittedView_ = eye.WorldMatrix();
        Owner()->SetRotation(eye.Rotation());
        Owner()->SetPosition(eye.Position() + eye.Forward() * distance_);
    }
}

void Canvas::Draw(Batch& batch) {
    // Another camera with the same layers would show the canvas a second time.
    const Camera* camera = WorldCamera();
    if (!camera || batch.GetView().camera != camera) return;

    batch.SetCanvas(Owner()->WorldMatrix());
    // A window's images and glyphs are made ahead, so that its first frame need not wait for them.
    if (batch.GetView().orthographic) {
        batch.SetTransform(Owner()->WorldMatrix());
        Sprite::PrepareAll(batch.PixelsPerUnit());
        Fonts::PrepareLanguage();
    }
    for (const CanvasItem& item : CollectCanvasItems(*this)) {
        batch.SetClip(item.clip);
        if (item.nested) {
            // A nested renderer gets the clip but neither tint nor press, and is drawn even in a
            // group faded to 0.
            batch.DrawNested(*item.nested);
        } else if (item.tint.a > 0) {
            // The press works in world space, so it stands on the left and applies after the
            // object's own matrix.
            batch.SetTransform(item.press * item.graphic->Owner()->WorldMatrix());
            batch.SetMaterial(item.graphic->GetMaterial());
            item.graphic->Draw(batch, item.tint);
        }
    }
}

}  // namespace engine
