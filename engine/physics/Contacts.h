#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/physics/PlacedCollider.h"

namespace engine {

/// Remembers which colliders touch, and tells their listeners what changes from one physics step to the next.
class Contacts {
public:
    /// Reports the exits, then the entries.
    void Report(std::span<const ColliderPair> touching);

    /// A severed contact ends at the next report, even if the two touch again by then; they then meet anew.
    void Sever(const Collider& collider);
    void SeverUnless(const std::function<bool(const SceneObject*, const SceneObject*)>& lasts);

private:
    struct Contact {
        ColliderPair pair;  ///< Only compared: once the contact is severed, the colliders may be gone.
        Ref<SceneObject> a, b;
        bool isTrigger = false;
        bool severed = false;
        bool announced = false;
    };

    std::vector<Contact> TakeEnded(std::span<const ColliderPair> touching);
    void AddNew(std::span<const ColliderPair> touching);
    static void AnnounceEntry(const Contact& contact);

    std::vector<Contact> contacts_;
};

}  // namespace engine
