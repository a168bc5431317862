#pragma once

#include <thread>
#include <utility>

namespace device {

/// Calls a listener on another thread, as a real service does, and waits for it. So whatever the listener posts to the
/// main thread always arrives in the same step, and one seed still gives one game.
template <class Call>
void CallOnServiceThread(Call&& call) {
    std::thread(std::forward<Call>(call)).join();
}

}  // namespace device
