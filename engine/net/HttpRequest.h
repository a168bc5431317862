#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

namespace engine {

struct HttpLimits {
    /// For the whole request, redirections included.
    std::chrono::milliseconds timeout{10'000};
    std::size_t maxBodyBytes = 64 * 1024;
};

/// An HTTP GET that runs on a thread of its own; a routine asks IsDone in every step. It speaks HTTP and HTTPS only,
/// and verifies certificates. Destroying it cancels it.
class HttpRequest {
public:
    explicit HttpRequest(std::string url, HttpLimits limits = {});
    ~HttpRequest();

    bool IsDone() const;
    /// Done, with a status from 200 to 299 and the whole body.
    bool Succeeded() const;
    /// Empty unless the request has succeeded.
    std::string Body() const;

private:
    class Transfer;
    std::unique_ptr<Transfer> transfer_;
};

}  // namespace engine
