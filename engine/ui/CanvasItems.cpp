/*
 * Walks a canvas's tree and lists what its camera is to draw, parents before children and siblings
 * in order. State is passed down by value, so what a group, a pressed control or a clipping
 * rectangle adds reaches its own subtree and not its siblings. Subtrees marked onTop are put aside
 * and visited after the rest, which places them last in the list and so above it.
 */
#include "engine/ui/CanvasItems.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Control.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

class Collector {
public:
    // The canvas must have a camera, whose layers are read here.
    explicit Collector(const Canvas& canvas) : canvas_(canvas), layers_(canvas.WorldCamera()->layers) {}

    std::vector<CanvasItem> Collect() {
        Visit(*canvas_.Owner(), {});
        // Goes by index and copies the entry, since a visit can add further subtrees while the
        // list is being walked.
        for (std::size_t i = 0; i < onTop_.size(); ++i) {
            const auto [object, state] = onTop_[i];
            Visit(*object, state);
        }
        return std::move(items_);
    }

private:
    struct State {
        CanvasItem item;
        /// The face of a pressed control further up, and how far it has sunk.
        const SceneObject* face = nullptr;
        Vec3 sink;
    };

    void Visit(const SceneObject& object, State state) {
        for (const auto& component : object.Components())
            if (component->IsRunning()) Inherit(*component, state);
        // The sink waits until the walk reaches the face, so the rest of the control stays in
        // place.
        if (state.face == &object) state.item.press = ComposeMatrix(state.sink, {}, Vec3{1}) * state.item.press;
        // A layer the camera leaves out hides only the object's own items; its children are still
        // visited.
        if (layers_.Has(object.Layer())) AddItems(object, state.item);

        // Set after the object's own items were added, so it clips only what lies below.
        if (const auto* rect = object.GetComponent<UiRect>(); rect && rect->clip) Clip(*rect, state.item);
        for (const SceneObject* child : object.Children()) {
            if (!child->IsActive() || child->GetComponent<Canvas>()) continue;
            if (const auto* rect = child->GetComponent<UiRect>(); rect && rect->onTop)
                PutOnTop(*child, state.item);
            else
                Visit(*child, state);
        }
    }

    static void Inherit(const Component& component, State& state) {
        if (const auto* group = dynamic_cast<const CanvasGroup*>(&component)) {
            // Alphas multiply, so 0.5 within 0.5 gives 0.25; one group that lets touches pass is
            // enough for all below it.
            state.item.tint.a *= group->Alpha();
            state.item.blocksTouches &= group->blocksTouches;
        } else if (const auto* control = dynamic_cast<const Control*>(&component)) {
            if (const float depth = control->PressDepth(); depth > 0) Press(*control, depth, state);
        }
    }

    static void Press(const Control& control, float depth, State& state) {
        const Control::PressedLook& look = control.Look();
        const SceneObject* object = control.Owner();
        const auto* rect = object->GetComponent<UiRect>();
        const Vec3 center = rect ? rect->WorldCenter() : object->Position();
        const float scale = Lerp(1.f, look.scale, depth);
        const float shade = Lerp(1.f, look.shade, depth);
        // Scales about the centre: with a scale of 0.95 and a centre at 200, the shift of 10 plus
        // 190 gives 200 again.
        state.item.press = state.item.press * ComposeMatrix(center * (1 - scale), {}, Vec3{scale});
        state.item.tint = state.item.tint * Color{shade, shade, shade, 1};
        state.face = look.face ? look.face.Get() : object;
        // The difference of two world points turns canvas units into a world offset.
        state.sink = object->TransformPoint({0, -look.sink * depth, 0}) - object->Position();
    }

    static void Clip(const UiRect& rect, CanvasItem& item) {
        const Bounds bounds = rect.BoundsIn(nullptr);
        const Rect area{bounds.min.x, bounds.min.y, bounds.Size().x, bounds.Size().y};
        item.clip = item.clip ? Intersection(*item.clip, area) : area;
    }

    void PutOnTop(const SceneObject& object, const CanvasItem& above) {
        // Keeps the fading and touch blocking but drops clip, shade and press, so a list within a
        // clipped area shows whole.
        onTop_.push_back(
            {&object, State{{.tint = Color{}.WithAlpha(above.tint.a), .blocksTouches = above.blocksTouches}}});
    }

    void AddItems(const SceneObject& object, const CanvasItem& inherited) {
        for (const auto& component : object.Components()) {
            // The canvas is itself a renderer; listed among its own items, it would draw itself
            // without end.
            if (!component->IsRunning() || component.get() == &canvas_) continue;
            if (auto* graphic = dynamic_cast<Graphic*>(component.get()))
                items_.emplace_back(inherited).graphic = graphic;
            else if (auto* renderer = dynamic_cast<Renderer*>(component.get()))
                items_.emplace_back(inherited).nested = renderer;
        }
    }

    const Canvas& canvas_;
    LayerMask layers_;
    std::vector<CanvasItem> items_;
    std::vector<std::pair<const SceneObject*, State>> onTop_;
};

}  // namespace

Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.Min(), b.Min());
    // For 0 to 10 and 20 to 30 the width comes out as -10, which is held at 0.
    const Vec2 size = glm::max(glm::min(a.Max(), b.Max()) - min, 0.f);
    return {min.x, min.y, size.x, size.y};
}

std::vector<CanvasItem> CollectCanvasItems(const Canvas& canvas) {
    return Collector(canvas).Collect();
}

}  // namespace engine
