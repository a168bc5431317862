/*
 * Runs a command through sh in a temporary folder, with its input, output and errors as files
 * there. The child's pid in id_ controls everything: Finish and HasEnded wait for the child, and
 * Ended then stores the status and clears the pid.
 */
#include "tests/app/Process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/core/Format.h"
#include "engine/storage/Disk.h"

namespace tests {

using namespace engine;

constexpr std::chrono::milliseconds kPollInterval{10};

Process::Process(const std::string& command, const std::string& input) {
    Disk().ReplaceFile(folder_.Path() + "/input", input);
    // The exec puts the command in the shell's place, so that id_ is its own pid and signals reach
    // it. The redirections are relative and rely on the cd before them.
    const std::string script = Format(
        "cd '{0}'; unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER; "
        "exec env PATH='{1}' XDG_RUNTIME_DIR='{0}' XDG_DATA_HOME='{0}' SDL_AUDIODRIVER=dummy TARNWICK_UNATTENDED=1 {2} "
        "<input >output 2>errors",
        folder_.Path(), TARNWICK_BINARY_DIR, command);
    const char* arguments[] = {"sh", "-c", script.c_str(), nullptr};
    if (posix_spawnp(&id_, "sh", nullptr, nullptr, const_cast<char**>(arguments), environ) != 0)
        throw std::runtime_error("cannot start " + command);
}

Process::~Process() {
    if (id_ == 0) return;
    Signal(SIGKILL);
    Finish();
}

int Process::Finish(std::optional<std::chrono::milliseconds> limit) {
    if (limit) {
        const auto deadline = std::chrono::steady_clock::now() + *limit;
        while (!HasEnded()) {
            // The loop goes on after the kill, because the child still has to be waited for before
            // its status is known.
            if (std::chrono::steady_clock::now() > deadline) Signal(SIGKILL);
            std::this_thread::sleep_for(kPollInterval);
        }
    } else if (int status = 0; id_ != 0) {
        waitpid(id_, &status, 0);
        Ended(status);
    }
    return status_;
}

bool Process::HasEnded() {
    // An error, too, means that there is no process left to wait for.
    if (int status = 0; id_ != 0 && waitpid(id_, &status, WNOHANG) != 0) Ended(status);
    return id_ == 0;
}

void Process::Ended(int status) {
    // Once waited for, the pid may be given to another process, so it must not be signalled again.
    id_ = 0;
    // SIGKILL, number 9, gives 137, as a shell would report it.
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

void Process::Signal(int signal) const {
    if (id_ != 0) kill(id_, signal);
}

std::string Process::Output() const {
    return Disk().ReadFile(folder_.Path() + "/output").value_or("");
}

std::string Process::Errors() const {
    return Disk().ReadFile(folder_.Path() + "/errors").value_or("");
}

}  // namespace tests
