#include "engine/physics/Contacts.h"

#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

/// Any listener may destroy anything, so each one is looked at again before it is called.
template <class Listener, class Call>
void TellBoth(Ref<SceneObject> a, Ref<SceneObject> b, Call call) {
    const auto tell = [&](Ref<SceneObject> object, Ref<SceneObject> other) {
        if (!object) return;
        std::vector<Ref<Component>> components;
        for (const auto& component : object->Components()) components.emplace_back(component.get());
        for (const Ref<Component>& component : components) {
            auto* listener = dynamic_cast<Listener*>(component.Get());
            if (listener && component->IsEnabled()) RunGuarded([&] { call(*listener, other.Get()); });
        }
    };
    tell(a, b);
    tell(b, a);
}

}  // namespace

void Contacts::Report(std::span<const ColliderPair> touching) {
    // The list is complete before the first listener runs, so that whatever a listener switches off is severed.
    const std::vector<Contact> ended = TakeEnded(touching);
    AddNew(touching);

    for (const Contact& contact : ended) {
        if (!contact.isTrigger || !contact.announced) continue;
        TellBoth<TriggerListener>(contact.a, contact.b,
                                  [](TriggerListener& listener, SceneObject* other) { listener.OnTriggerLeft(other); });
    }
    for (Contact& contact : contacts_)
        if (!contact.severed && !std::exchange(contact.announced, true)) AnnounceEntry(contact);
}

void Contacts::Sever(const Collider& collider) {
    for (Contact& contact : contacts_)
        if (contact.pair.a == &collider || contact.pair.b == &collider) contact.severed = true;
}

void Contacts::SeverUnless(const std::function<bool(const SceneObject*, const SceneObject*)>& lasts) {
    for (Contact& contact : contacts_)
        if (!lasts(contact.a, contact.b)) contact.severed = true;
}

std::vector<Contacts::Contact> Contacts::TakeEnded(std::span<const ColliderPair> touching) {
    const auto hasEnded = [&](const Contact& contact) {
        return contact.severed || std::ranges::find(touching, contact.pair) == touching.end();
    };
    std::vector<Contact> ended;
    std::ranges::copy_if(contacts_, std::back_inserter(ended), hasEnded);
    std::erase_if(contacts_, hasEnded);
    return ended;
}

void Contacts::AddNew(std::span<const ColliderPair> touching) {
    for (const ColliderPair& pair : touching) {
        if (std::ranges::find(contacts_, pair, &Contact::pair) != contacts_.end()) continue;
        contacts_.push_back({pair, pair.a->Owner(), pair.b->Owner(), pair.a->isTrigger || pair.b->isTrigger});
    }
}

void Contacts::AnnounceEntry(const Contact& contact) {
    if (contact.isTrigger) {
        TellBoth<TriggerListener>(contact.a, contact.b, [](TriggerListener& listener, SceneObject* other) {
            if (other) listener.OnTriggerEntered(other);
        });
    } else {
        TellBoth<CollisionListener>(contact.a, contact.b, [](CollisionListener& listener, SceneObject* other) {
            if (other) listener.OnCollided(other);
        });
    }
}

}  // namespace engine
