/*
 * Queues work from any thread and runs it on the thread that calls RunPosted, which takes the
 * whole queue in one swap.
 */
#include "engine/core/MainThread.h"

#include <mutex>
#include <utility>

namespace engine::MainThread {
namespace {

struct Posted {
    Handle owner;
    std::function<void()> work;
};

std::mutex queueMutex;
std::vector<Posted> queue;

std::vector<Posted> TakeAll() {
    const std::lock_guard lock(queueMutex);
    return std::exchange(queue, {});
}

}  // namespace

void Post(Handle owner, std::function<void()> work) {
    const std::lock_guard lock(queueMutex);
    queue.push_back({owner, std::move(work)});
}

// The lock is released before any work runs, so work may call Post. Owners are checked one by one,
// so work that destroys a later owner cancels that owner's work.
void RunPosted() {
    for (const Posted& posted : TakeAll())
        if (posted.owner.IsAlive()) RunGuarded(posted.work);
}

void DiscardPosted() {
    TakeAll();
}

}  // namespace engine::MainThread
