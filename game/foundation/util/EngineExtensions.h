#pragma once

#include "engine/scene/SceneObject.h"
#include "game/EngineTypes.h"

/// Short cuts for scene objects.
struct EngineExtensions {
    template <class T>
    static T* GetOrAddComponent(SceneObject* object) {
        T* component = object->GetComponent<T>();
        return component ? component : object->AddComponent<T>();
    }

    /// Brings the body to rest. An object without one is left alone.
    static void ResetRigidBodyState(RigidBody* body);
    static void ResetRigidBodyState(SceneObject* object);
};
