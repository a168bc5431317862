/*
 * Creates, moves, wakes and destroys scene objects and calls the callbacks of their components.
 * RefreshActivity compares what a component should be with what it was last told, and calls back
 * only for the difference. Components that start running enter the hook lists; RunHook passes over
 * them until RunFirstFrames has dealt with their first frame. Destruction runs callbacks and
 * detaches at once, but the memory waits in the graveyard until FinishStep.
 */
#include "engine/scene/SceneGraph.h"

#include <algorithm>

#include "engine/scene/Scene.h"

namespace engine {

SceneObject* SceneGraph::NewObject(std::string name, SceneObject* parent) {
    SceneObject* object = objects_.emplace_back(new SceneObject).get();
    // Lets Release take the object out of the storage without a search.
    object->storageIndex_ = objects_.size() - 1;
    object->name_ = std::move(name);
    object->parent_ = parent;
    object->layer_ = parent ? parent->layer_ : 0;
    ChildrenOf(parent).push_back(object);
    return object;
}

Component* SceneGraph::Adopt(SceneObject& object, std::unique_ptr<Component> component) {
    component->owner_ = &object;
    return object.components_.emplace_back(std::move(component)).get();
}

void SceneGraph::Reparent(SceneObject& object, SceneObject* parent) {
    Detach(object);
    object.parent_ = parent;
    ChildrenOf(parent).push_back(&object);
    object.MarkMoved();
    // Indexed, because a callback may attach a component and so reallocate the list.
    for (std::size_t i = 0; i < object.components_.size(); ++i) object.components_[i]->OnParentChanged();
    RefreshActivity(object);
}

void SceneGraph::Detach(SceneObject& object) {
    std::erase(ChildrenOf(object.parent_), &object);
    object.parent_ = nullptr;
}

void SceneGraph::RefreshActivity(std::span<SceneObject* const> objects) {
    // Entries from here on belong to this call. If it holds 0 to 2, a nested call starts at 3 and
    // cuts the list back to 3 before returning, so the loop below still finds its own entries.
    const std::size_t first = changing_.size();
    // All flags first, so that the first callback already finds the whole branch active.
    for (SceneObject* object : objects) SpreadActivity(*object);
    for (std::size_t i = first, end = changing_.size(); i < end; ++i) RefreshActivity(*changing_[i]);
    changing_.resize(first);
}

void SceneGraph::SpreadActivity(SceneObject& object) {
    const bool active = object.active_ && !object.dying_ && (!object.parent_ || object.parent_->activeInHierarchy_);
    // Children look only at this flag and their own switches, so an unchanged object ends the
    // descent.
    if (active == object.activeInHierarchy_) return;
    object.activeInHierarchy_ = active;
    for (const auto& component : object.components_) changing_.push_back(component.get());
    for (SceneObject* child : object.children_) SpreadActivity(*child);
}

void SceneGraph::RefreshActivity(Component& component) {
    // Evaluated afresh at each use, since OnCreated may itself deactivate the object or destroy
    // the component.
    const auto isAwake = [&] { return component.owner_->activeInHierarchy_ && !component.dying_; };
    if (isAwake() && !std::exchange(component.created_, true)) RunGuarded([&] { component.OnCreated(); });

    // Disabling just the component leaves its routines running; they stop when its object becomes
    // inactive or it is destroyed.
    if (!isAwake() && std::exchange(component.hasRoutines_, false)) component.StopAllRoutines();
    const bool running = isAwake() && component.enabled_;
    // The new state is stored before the callback, so a nested refresh returns here unless
    // something has changed again.
    if (running == std::exchange(component.running_, running)) return;
    if (!running) return RunGuarded([&] { component.OnDisabled(); });

    // A component switched off and on between two passes may still be in a list; listed_ prevents
    // a second entry, which would call it twice per step.
    for (int hook = 0; hook < Component::kHookCount; ++hook)
        if (!component.declined_[hook] && !std::exchange(component.listed_[hook], true))
            hooked_[hook].emplace_back(&component);
    RunGuarded([&] { component.OnEnabled(); });
}

void SceneGraph::RunFirstFrames() {
    auto& waiting = hooked_[Component::kFirstFrame];
    // The list may grow on the way: what a first frame creates starts in the same step.
    for (std::size_t i = 0; i < waiting.size(); ++i) {
        Component* component = waiting[i];
        if (!component) continue;
        // A component that is switched off before its first frame leaves the list undeclined, so
        // RefreshActivity can list it again later.
        component->listed_[Component::kFirstFrame] = false;
        if (!component->running_) continue;
        // Declined before the call, so that switching off and on inside the callback cannot bring
        // a second first frame.
        component->Decline(Component::kFirstFrame);
        RunGuarded([&] { component->OnFirstFrame(); });
    }
    waiting.clear();
}

void SceneGraph::RunHook(Component::Hook hook, void (Component::*callback)()) {
    auto& list = hooked_[hook];
    bool hasIdle = false;
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i];
        if (!component || !component->running_ || component->declined_[hook])
            hasIdle = true;
        else if (component->declined_[Component::kFirstFrame])
            RunGuarded([&] { (component->*callback)(); });
    }
    if (!hasIdle) return;
    // Clearing listed_ for those that are dropped lets RefreshActivity add them again. A running
    // component that still awaits its first frame stays.
    std::erase_if(list, [hook](Component* component) {
        if (!component) return true;
        component->listed_[hook] = component->running_ && !component->declined_[hook];
        return !component->listed_[hook];
    });
}

void SceneGraph::DestroyLater(SceneObject& object) {
    // The flag keeps an object from being queued twice; DestroyNow sets it too.
    if (!std::exchange(object.doomed_, true)) doomedObjects_.emplace_back(&object);
}

void SceneGraph::Dismiss(Component& component) {
    // Setting dying_ first makes the refresh below treat the component as asleep, so OnDisabled
    // comes before OnDestroyed. One that was never created gets neither.
    if (std::exchange(component.dying_, true)) return;
    RefreshActivity(component);
    if (component.created_) RunGuarded([&] { component.OnDestroyed(); });
}

void SceneGraph::DestroyNow(Component& component) {
    if (component.dying_) return;
    Dismiss(component);
    component.Expire();
    auto& siblings = component.owner_->components_;
    // Looked up only after the callbacks, which may have changed the list.
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    graveyard_.push_back(std::move(*place));
    siblings.erase(place);
}

void SceneGraph::DestroyNow(SceneObject& object) {
    if (std::exchange(object.dying_, true)) return;
    object.doomed_ = true;
    // Disables the whole branch before the first OnDestroyed. This object's components are then
    // dismissed before those of its children.
    RefreshActivity(object);
    for (Component* component : object.GetComponents<Component>()) Dismiss(*component);
    while (!object.children_.empty()) {
        SceneObject& child = *object.children_.front();
        // A child that is dying already is further up the call stack, and finishes on its own.
        child.dying_ ? Detach(child) : DestroyNow(child);
    }
    Release(object);
}

void SceneGraph::Release(SceneObject& object) {
    Detach(object);
    for (const auto& component : object.components_) component->Expire();
    object.Expire();
    const std::size_t index = object.storageIndex_;
    // The last object fills the gap, so removal moves just one entry: with five objects and index
    // 1, the object at 4 goes to 1 and its index follows.
    std::swap(objects_[index], objects_.back());
    objects_[index]->storageIndex_ = index;
    graveyard_.push_back(std::move(objects_.back()));
    objects_.pop_back();
}

void SceneGraph::DestroyUnkeptRoots() {
    // A copy, because DestroyNow edits roots_. A root that an earlier callback destroyed is still
    // in memory, and DestroyNow returns at once for it.
    for (SceneObject* root : std::vector(roots_))
        if (!root->keptAcrossScenes_) DestroyNow(*root);
}

void SceneGraph::DestroyEverything() {
    // Everything is disabled while the rest still exists, so that OnDisabled can unsubscribe from anyone.
    for (std::size_t i = 0; i < roots_.size(); ++i) roots_[i]->SetActive(false);
    while (!roots_.empty()) DestroyNow(*roots_.back());
    FinishStep();
}

void SceneGraph::FinishStep() {
    // Callbacks may doom more things. Those land in the emptied lists and are taken in the next
    // round, before any memory is released.
    while (!doomedComponents_.empty() || !doomedObjects_.empty()) {
        for (Component* component : std::exchange(doomedComponents_, {}))
            if (component) DestroyNow(*component);
        for (SceneObject* object : std::exchange(doomedObjects_, {}))
            if (object) DestroyNow(*object);
    }
    // In order: a component that was destroyed on its own goes before its object.
    for (auto& corpse : graveyard_) corpse.reset();
    graveyard_.clear();
}

// Holds Refs instead of plain pointers, so that the notify loops can skip a component that an
// earlier callback destroyed.
std::vector<Ref<Component>> SceneGraph::CreatedComponents() const {
    std::vector<Ref<Component>> created;
    for (Component* component : Scene::FindComponents<Component>())
        if (component->created_) created.emplace_back(component);
    return created;
}

void SceneGraph::NotifyPause(bool paused) {
    for (Component* component : CreatedComponents())
        if (component) RunGuarded([&] { component->OnPause(paused); });
}

void SceneGraph::NotifyQuit() {
    for (Component* component : CreatedComponents())
        if (component) RunGuarded([&] { component->OnQuit(); });
}

}  // namespace engine
