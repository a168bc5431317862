#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>

#include "tests/support/EngineTest.h"

namespace tests {

/// A shell command that runs in an empty folder, with the built programs on its path and no display or sound device.
/// It is unattended: a program must not wait for a person. It is killed with this object.
class Process {
public:
    explicit Process(const std::string& command, const std::string& input = "");
    Process(const Process&) = delete;
    ~Process();

    /// The exit status; 128 plus the signal's number when a signal ended it. A program that is still running after the
    /// limit is killed, and ends with SIGKILL.
    int Finish(std::optional<std::chrono::milliseconds> limit = std::nullopt);
    /// Asks without waiting. Once it has ended, Finish gives its status at once.
    bool HasEnded();
    void Signal(int signal) const;
    std::string Output() const;
    std::string Errors() const;

private:
    void Ended(int status);

    TempDir folder_;
    /// 0 once it has ended.
    pid_t id_ = 0;
    int status_ = 0;
};

}  // namespace tests
