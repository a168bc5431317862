#pragma once

#include <functional>

#include "engine/core/Ref.h"

/// Hands work from any thread to the main thread.
namespace engine::MainThread {

/// Runs the work early in the next step, in the order of posting, unless its owner is gone by then. Take the owner's
/// handle on the main thread; it may be copied anywhere.
void Post(Handle owner, std::function<void()> work);

/// Called by the frame loop. Work that is posted meanwhile waits for the next call.
void RunPosted();
void DiscardPosted();

}  // namespace engine::MainThread
