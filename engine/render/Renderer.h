#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

class Batch;

/// Anything that cameras draw while it is running. A plain Renderer draws nothing and only has bounds (its field
/// "size"), which is all that a camera marker needs.
///
/// A subclass that overrides Describe, OnEnabled or OnDisabled calls this class's too.
class Renderer : public Component {
public:
    /// A camera draws the solid renderers first. The others follow by rising sorting order; within one order
    /// canvases come first, then the rest from far to near. Solid models on the UI layer come last of all.
    enum class Pass { Solid, Canvas, Blended };

    /// The running renderers, in no particular order.
    static const std::vector<Renderer*>& All();

    virtual Bounds LocalBounds() const { return Bounds::Around({}, size_); }
    Bounds WorldBounds() const;

    Material GetMaterial() const { return material_; }
    void SetMaterial(Material material) { material_ = material; }

    virtual Pass GetPass() const { return Pass::Blended; }
    /// Called for each camera that sees the object's layer. It must not change the game.
    virtual void Draw(Batch&) {}

    void Describe(Fields& fields) override;

    bool visible = true;
    int sortingOrder = 0;
    /// Solid things in front of it do not hide it. Always so for the canvas pass.
    bool onTop = false;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class Batch;

    Material material_;
    Vec3 size_{1};
    std::size_t listIndex_ = 0;
    std::uint64_t drawnInBatch_ = 0;
};

}  // namespace engine
