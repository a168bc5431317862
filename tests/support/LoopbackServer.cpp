/*
 * Answers GET requests for "/" from a thread of its own, on a free loopback port. The handler
 * reads the status and text under the mutex that Answer also takes, so it never mixes two answers,
 * while Hang holds it back through an atomic flag.
 */
#include "tests/support/LoopbackServer.h"

#include <atomic>
#include <mutex>
#include <thread>

#include <httplib.h>

namespace tests {

struct LoopbackServer::State {
    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::atomic<bool> hanging = false;
    std::mutex mutex;
    int status = 404;
    std::string text;
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {
    State& state = *state_;
    state.server.Get("/", [&state](const httplib::Request&, httplib::Response& response) {
        // Returns at once while the flag is false. Once Hang has set it, only the destructor
        // clears it again.
        state.hanging.wait(true);
        const std::lock_guard lock(state.mutex);
        response.status = state.status;
        if (state.status / 100 == 3)
            response.set_header("Location", state.text);
        else
            response.set_content(state.text, "text/plain");
    });
    state.port = state.server.bind_to_any_port("127.0.0.1");
    if (state.port < 0) throw std::runtime_error("cannot listen on the loopback interface");
    state.thread = std::thread([&state] { state.server.listen_after_bind(); });
    // A stop before this would be missed.
    while (!state.server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // Handlers still waiting must be let go first, or the join below would wait for them for ever.
    state_->hanging = false;
    state_->hanging.notify_all();
    state_->server.stop();
    state_->thread.join();
}

std::string LoopbackServer::Url() const {
    return "http://127.0.0.1:" + std::to_string(state_->port) + "/";
}

void LoopbackServer::Answer(int status, std::string text) {
    const std::lock_guard lock(state_->mutex);
    state_->status = status;
    state_->text = std::move(text);
}

void LoopbackServer::Hang() {
    state_->hanging = true;
}

}  // namespace tests
