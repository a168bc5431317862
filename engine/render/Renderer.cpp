#include "engine/render/Renderer.h"

#include "engine/core/RunState.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

/// In the order of enabling, which settles ties in drawing. A renderer that stops leaves a gap for a while.
struct RunningRenderers {
    std::vector<Renderer*> list;
    std::size_t gaps = 0;
};

}  // namespace

REGISTER_COMPONENT(Renderer);

const std::vector<Renderer*>& Renderer::All() {
    RunningRenderers& running = PerRun<RunningRenderers>();
    if (std::exchange(running.gaps, 0) > 0) {
        std::erase(running.list, nullptr);
        for (std::size_t i = 0; i < running.list.size(); ++i) running.list[i]->listIndex_ = i;
    }
    return running.list;
}

Bounds Renderer::WorldBounds() const {
    return LocalBounds().Transformed(Owner()->WorldMatrix());
}

void Renderer::Describe(Fields& fields) {
    fields.Optional("material", material_);
    fields.Optional("visible", visible);
    fields.Optional("sortingOrder", sortingOrder);
    fields.Optional("onTop", onTop);
    // Subclasses have a "size" of their own.
    if (typeid(*this) == typeid(Renderer)) fields.Optional("size", size_);
}

void Renderer::OnEnabled() {
    RunningRenderers& running = PerRun<RunningRenderers>();
    if (running.gaps > running.list.size() / 2) All();
    listIndex_ = running.list.size();
    running.list.push_back(this);
}

void Renderer::OnDisabled() {
    RunningRenderers& running = PerRun<RunningRenderers>();
    if (listIndex_ >= running.list.size() || running.list[listIndex_] != this) return;
    running.list[listIndex_] = nullptr;
    ++running.gaps;
}

}  // namespace engine
