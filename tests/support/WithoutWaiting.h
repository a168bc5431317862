#pragma once

#include <functional>
#include <string>

namespace tests {

/// Runs the operation on a thread of its own. When it still runs after a few seconds, far longer than a refusal takes,
/// the test fails: it waits for the other end of the named pipe at `path`. That end is then opened, which itself never
/// waits, so that the operation can finish and the test go on instead of hanging until its time runs out.
void RunWithoutWaiting(const std::string& path, const std::function<void()>& operation);

}  // namespace tests
