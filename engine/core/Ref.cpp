/*
 * Gives each object a slot and a generation, and raises the slot's generation when the object
 * expires, so that old handles stop matching. Freed slots are reused, the latest first.
 */
#include "engine/core/Ref.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

constinit std::vector<std::uint32_t> freeSlots;

}  // namespace

Object::Object() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(Handle::generations.size()));
        // Generations start at 1 because 0 marks a handle that is never alive.
        Handle::generations.push_back(1);
    }
    handle_.slot = freeSlots.back();
    handle_.generation = Handle::generations[handle_.slot];
    freeSlots.pop_back();
}

Object::~Object() {
    Expire();
}

void Object::Expire() {
    // A destroyed object may have expired earlier. Without this test its slot would be freed
    // twice, or taken from the object that now uses it.
    if (!IsAlive()) return;
    // A slot whose generations have run out is never used again.
    if (++Handle::generations[handle_.slot] != 0) freeSlots.push_back(handle_.slot);
}

void detail::ThrowDeadReference(const char* where) {
    throw DeadReference(where);
}

void detail::ReportDeadReference(const DeadReference& error) {
    Log::Error("A callback used an empty or expired reference: {0}", error.what());
}

}  // namespace engine
