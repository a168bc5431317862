#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/RunState.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// Owns the scene's objects and drives the life cycle of their components. Private to engine/scene.
///
/// Any callback may create, move or destroy anything. That is safe because walks go over snapshots, and because the
/// memory of a destroyed thing is only released between steps.
class SceneGraph {
public:
    static SceneGraph& Get() { return PerRun<SceneGraph>(); }

    const std::vector<SceneObject*>& Roots() const { return roots_; }
    int ObjectCount() const { return static_cast<int>(objects_.size()); }
    /// The list that holds the children of `parent`, or the roots.
    std::vector<SceneObject*>& ChildrenOf(SceneObject* parent) { return parent ? parent->children_ : roots_; }

    /// A new object that sleeps until RefreshActivity is called for it or an ancestor.
    SceneObject* NewObject(std::string name, SceneObject* parent);
    Component* Adopt(SceneObject& object, std::unique_ptr<Component> component);
    static void NotifyAttached(Component& component) { component.OnAttached(); }
    void Reparent(SceneObject& object, SceneObject* parent);

    /// Brings the objects and all below them in line with their switches, with the callbacks that this takes.
    void RefreshActivity(std::span<SceneObject* const> objects);
    void RefreshActivity(SceneObject& object) { RefreshActivity(std::array{&object}); }
    void RefreshActivity(Component& component);

    void DestroyLater(SceneObject& object);
    void DestroyLater(Component& component) { doomedComponents_.emplace_back(&component); }
    void DestroyNow(SceneObject& object);
    void DestroyNow(Component& component);
    void DestroyUnkeptRoots();
    void DestroyEverything();

    void RunFirstFrames();
    void RunPhysicsSteps() { RunHook(Component::kPhysicsStep, &Component::OnPhysicsStep); }
    void RunFrames() { RunHook(Component::kFrame, &Component::OnFrame); }
    void RunLateFrames() { RunHook(Component::kLateFrame, &Component::OnLateFrame); }
    void FinishStep();
    void NotifyPause(bool paused);
    void NotifyQuit();

private:
    void SpreadActivity(SceneObject& object);
    void RunHook(Component::Hook hook, void (Component::*callback)());
    void Dismiss(Component& component);
    void Release(SceneObject& object);
    void Detach(SceneObject& object);
    std::vector<Ref<Component>> CreatedComponents() const;

    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<SceneObject*> roots_;
    std::vector<Ref<Component>> hooked_[Component::kHookCount];
    /// The components whose activity is changing. Nested changes stack on top, so that none allocates.
    std::vector<Component*> changing_;
    std::vector<Ref<SceneObject>> doomedObjects_;
    std::vector<Ref<Component>> doomedComponents_;
    std::vector<std::unique_ptr<Object>> graveyard_;
};

}  // namespace engine
