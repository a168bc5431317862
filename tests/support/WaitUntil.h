#pragma once

#include <chrono>
#include <thread>

namespace tests {

/// Asks every few milliseconds until `holds`, for what another process or thread does; false when `limit` ran out.
template <class Condition>
bool WaitUntil(std::chrono::milliseconds limit, Condition holds) {
    constexpr std::chrono::milliseconds kPollInterval{10};
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (; !holds(); std::this_thread::sleep_for(kPollInterval))
        if (std::chrono::steady_clock::now() > deadline) return false;
    return true;
}

}  // namespace tests
