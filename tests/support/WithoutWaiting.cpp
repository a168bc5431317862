/*
 * Gives an operation on a named pipe a limited time, and releases it by opening the pipe when that
 * runs out.
 */
#include "tests/support/WithoutWaiting.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <future>

#include <gtest/gtest.h>

namespace tests {
namespace {

constexpr std::chrono::seconds kMostWait{5};

}  // namespace

void RunWithoutWaiting(const std::string& path, const std::function<void()>& operation) {
    std::future<void> done = std::async(std::launch::async, operation);
    if (done.wait_for(kMostWait) == std::future_status::ready) return done.get();
    ADD_FAILURE() << "it waited for the other end of " << path;
    // Both ends at once.
    const int otherEnd = open(path.c_str(), O_RDWR | O_NONBLOCK);
    // Rethrows what the operation threw; the other end stays open until it has finished.
    done.get();
    if (otherEnd >= 0) close(otherEnd);
}

}  // namespace tests
