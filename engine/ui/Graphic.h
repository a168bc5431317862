#pragma once

#include "engine/render/Material.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Batch;

/// Something that a canvas draws in a rectangle, and that may catch touches there, while it is running. A subclass
/// with a shape of its own overrides BuildMesh. One that overrides Describe or OnAttached calls this class's too.
class Graphic : public Component {
public:
    UiRect* Rectangle() const { return rect_ ? rect_.Get() : UiRect::Of(Owner()); }

    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color, MarkMeshDirty(); }
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { SetColor(color_.WithAlpha(alpha)); }
    Material GetMaterial() const { return material_; }
    /// An empty material gives the usual look.
    void SetMaterial(Material material) { material_ = material; }

    /// Asked about a touch inside the rectangle: false lets it through to what lies below.
    virtual bool CatchesTouchAt(Vec2 /*screenPoint*/, const Camera* /*camera*/) const { return true; }
    /// The batch is set to the object's own space. `tint` carries the fading and shading of what is above it.
    virtual void Draw(Batch& batch, Color tint);
    void Describe(Fields& fields) override;

    bool catchesTouches = true;
    /// Enlarges the touch area on all sides.
    float touchPadding = 0;

protected:
    /// Fills an empty mesh, by default with the whole rectangle. It is called before drawing, when the size or the
    /// colour has changed or MarkMeshDirty has been called.
    virtual void BuildMesh(UiMesh& mesh) const;
    void MarkMeshDirty() { meshDirty_ = true; }
    bool IsMeshDirty() const { return meshDirty_; }
    void OnAttached() override { rect_ = UiRect::Of(Owner()); }

private:
    Ref<UiRect> rect_;
    Color color_;
    Material material_;
    UiMesh mesh_;
    Rect meshRect_;
    bool meshDirty_ = true;
};

}  // namespace engine
