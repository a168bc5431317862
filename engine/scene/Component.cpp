/*
 * Passes a component's switch, destruction and delayed calls on to the scene graph and the tweens,
 * and keeps the table in which content's component names are looked up.
 */
#include "engine/scene/Component.h"

#include <cstdlib>
#include <map>

#include "engine/core/Log.h"
#include "engine/scene/SceneGraph.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

std::map<std::string_view, ComponentFactory>& Factories() {
    // Built on first use, so registrations during static initialization find it ready in whatever
    // order the source files run. The keys are views: a name must outlive the table, as the
    // macro's string literals do.
    static std::map<std::string_view, ComponentFactory> factories;
    return factories;
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    if (enabled == std::exchange(enabled_, enabled)) return;
    // Before creation only the flag changes.
    if (created_) SceneGraph::Get().RefreshActivity(*this);
}

void Component::Destroy() {
    SceneGraph::Get().DestroyLater(*this);
}
void Component::DestroyNow() {
    SceneGraph::Get().DestroyNow(*this);
}

Tween Component::After(float seconds, std::function<void()> call) const {
    return AfterGameTime(seconds, std::move(call)).InRealTime();
}

Tween Component::AfterGameTime(float seconds, std::function<void()> call) const {
    return Tweens::DelayedCall(this, seconds, std::move(call));
}

bool RegisterComponent(std::string_view name, ComponentFactory factory) {
    // emplace leaves an existing entry alone and reports false, which exposes a duplicate name.
    if (Factories().emplace(name, factory).second) return true;
    Log::PrintToStandardError(Log::Level::Error, Format("Two components are registered as {0}.", name));
    std::abort();
}

ComponentFactory FindComponentFactory(std::string_view name) {
    const auto found = Factories().find(name);
    return found == Factories().end() ? nullptr : found->second;
}

}  // namespace engine
