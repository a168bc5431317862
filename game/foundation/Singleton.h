#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>

#include "engine/core/RunState.h"
#include "engine/scene/SceneObject.h"
#include "game/EngineTypes.h"

namespace ZubGameApi {

/// How a manager comes to be when the scene lacks it.
struct AutoSingletonAttribute {
    bool autoCreate;
    /// A template that carries the component; empty for a fresh object.
    std::string_view resPath;
};

/// The state of one manager type, and all of Singleton's work that does not depend on the type.
class SingletonSlot {
public:
    struct Recipe {
        AutoSingletonAttribute attribute;
        Component* (*get)(const SceneObject&);
        Component* (*add)(SceneObject&);
    };

    explicit SingletonSlot(const std::type_info& type);
    ~SingletonSlot();

    Component* Live() const { return _instance.Get(); }
    Component* FindOrCreate(const Recipe& recipe);
    /// False for a second copy, whose object is destroyed.
    bool Adopt(Component& component);
    void Release(const Component& component);
    void DestroyInstance();
    void ClearDestroy();

private:
    struct Lock;

    Component* Create(const Recipe& recipe) const;

    const std::type_info& type_;
    Ref<Component> _instance;
    std::unique_ptr<Lock> _lock;
    RunStatic<bool> _destroyed;
};

/// The base of every manager: one instance, found in the scene or created on first use. A manager that overrides
/// OnCreated or OnDestroyed runs the base first.
template <class T>
class Singleton : public Component {
public:
    /// A manager may declare one of its own.
    static constexpr AutoSingletonAttribute kAutoSingleton{true, ""};

    /// Null once the instance has been destroyed, as it is when the run ends, or when it cannot be created.
    static T* Instance() {
        Component* instance = slot_.Live();
        return static_cast<T*>(instance ? instance : slot_.FindOrCreate({T::kAutoSingleton, &Get, &Add}));
    }
    /// The instance if there is one: never creates, never warns. For callbacks that also run when the run ends.
    static T* Existing() { return static_cast<T*>(slot_.Live()); }

    static void DestroyInstance() { slot_.DestroyInstance(); }
    /// Destroys the instance and lets the next use create another.
    static void ClearDestroy() { slot_.ClearDestroy(); }

protected:
    void OnCreated() override {
        if (slot_.Adopt(*this)) OnInit();
    }
    void OnDestroyed() override { slot_.Release(*this); }
    /// This component has become the instance.
    virtual void OnInit() {}

private:
    static Component* Get(const SceneObject& object) { return object.GetComponent<T>(); }
    static Component* Add(SceneObject& object) { return object.AddComponent<T>(); }

    static SingletonSlot slot_;
};

template <class T>
SingletonSlot Singleton<T>::slot_{typeid(T)};

}  // namespace ZubGameApi

using ZubGameApi::Singleton;
