#pragma once

#include <memory>
#include <string>

namespace tests {

/// An HTTP server on this machine, for as long as it exists.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    std::string Url() const;
    /// What every request gets from now on. With a status of 3xx, the text is where it is sent.
    void Answer(int status, std::string text);
    /// Requests get no answer from now on.
    void Hang();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace tests
