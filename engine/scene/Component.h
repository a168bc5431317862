#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Tween.h"

namespace engine {

class Fields;
class SceneObject;

/// A behaviour or a piece of data on a scene object.
class Component : public Object {
public:
    /// The object that carries this component. Not yet available in the constructor.
    SceneObject* Owner() const { return owner_; }

    /// The component's own switch; content sets it with the field "enabled".
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in the hierarchy.
    bool IsRunning() const { return running_; }

    /// Removes the component at the end of the step.
    void Destroy();
    void DestroyNow();

    /// Runs the routine up to its first wait. It ends when the object is deactivated or the component destroyed, and
    /// does not start on an inactive object.
    RoutineHandle StartRoutine(Routine routine) { return Routines::Start(*this, std::move(routine)); }
    void StopAllRoutines() { Routines::StopAll(*this); }

    /// A delayed call in real time. It outlives deactivation, but not the component.
    Tween After(float seconds, std::function<void()> call) const;
    /// The same, following the time scale.
    Tween AfterGameTime(float seconds, std::function<void()> call) const;

    /// Declares the fields that content may set.
    virtual void Describe(Fields&) {}

protected:
    /// The fields are loaded. Runs on inactive objects too, parents first, before any OnCreated of the same copy.
    virtual void OnAttached() {}
    /// Once, when the object is first active, even if the component is disabled.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    /// Once, before the first OnFrame.
    virtual void OnFirstFrame() {}
    /// Only after an OnCreated. Refs to the component are still true.
    virtual void OnDestroyed() {}
    /// The object has a new parent. Runs on inactive objects too.
    virtual void OnParentChanged() {}
    /// These two reach every created component on an active object, in hierarchy order.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

private:
    friend class SceneGraph;
    friend class SceneObject;
    friend class RunningRoutine;

    enum Hook : std::uint8_t { kFirstFrame, kPhysicsStep, kFrame, kLateFrame, kHookCount };

    // Override these to be called in every step. The defaults take the component off the list, so it costs nothing.
    virtual void OnPhysicsStep() { Decline(kPhysicsStep); }
    virtual void OnFrame() { Decline(kFrame); }
    virtual void OnLateFrame() { Decline(kLateFrame); }

    void Decline(Hook hook) { declined_[hook] = true; }

    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool dying_ = false;
    bool hasRoutines_ = false;
    bool declined_[kHookCount] = {};
    bool listed_[kHookCount] = {};
};

using ComponentFactory = std::unique_ptr<Component> (*)();
/// Use REGISTER_COMPONENT.
bool RegisterComponent(std::string_view name, ComponentFactory factory);
/// Null for an unknown name.
ComponentFactory FindComponentFactory(std::string_view name);

}  // namespace engine

/// Lets content name the component. Goes in its source file, inside its namespace.
#define REGISTER_COMPONENT(Type)                                                          \
    [[maybe_unused]] static const bool k##Type##Registered = ::engine::RegisterComponent( \
        #Type, []() -> std::unique_ptr<::engine::Component> { return std::make_unique<Type>(); })
