#include "engine/net/HttpRequest.h"

#include <atomic>
#include <thread>

#include <curl/curl.h>

namespace engine {

namespace {
constexpr char kProtocols[] = "http,https";
constexpr long kMaxRedirections = 5;

bool StartCurl() {
    static const bool started = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return started;
}
}  // namespace

class HttpRequest::Transfer {
public:
    Transfer(std::string url, HttpLimits limits) : url_(std::move(url)), limits_(limits) {
        if (url_.empty() || !StartCurl()) {
            done = true;
            return;
        }
        worker_ = std::jthread([this](std::stop_token stop) {
            succeeded = Perform(stop);
            done = true;
        });
    }

    std::atomic<bool> done = false;
    // The worker's until `done` is set.
    bool succeeded = false;
    std::string body;

private:
    bool Perform(std::stop_token stop) {
        const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
        CURL* curl = handle.get();
        if (!curl || curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, kProtocols) != CURLE_OK) return false;
        // A redirection never drops the encryption.
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, url_.starts_with("https:") ? "https" : kProtocols);
        curl_easy_setopt(curl, CURLOPT_URL, url_.c_str());
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirections);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(limits_.timeout.count()));
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Receive);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &IsCancelled);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &stop);
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        if (curl_easy_perform(curl) != CURLE_OK) return false;

        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        return status >= 200 && status < 300;
    }

    /// Taking fewer bytes than were offered ends the transfer.
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
        auto& self = *static_cast<Transfer*>(transfer);
        if (count > self.limits_.maxBodyBytes - self.body.size()) return 0;
        self.body.append(bytes, count);
        return count;
    }

    static int IsCancelled(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        return static_cast<std::stop_token*>(stop)->stop_requested();
    }

    std::string url_;
    HttpLimits limits_;
    /// Last, so that it is joined before the rest goes.
    std::jthread worker_;
};

HttpRequest::HttpRequest(std::string url, HttpLimits limits)
    : transfer_(std::make_unique<Transfer>(std::move(url), limits)) {}

HttpRequest::~HttpRequest() = default;

bool HttpRequest::IsDone() const {
    return transfer_->done;
}

bool HttpRequest::Succeeded() const {
    return IsDone() && transfer_->succeeded;
}

std::string HttpRequest::Body() const {
    return Succeeded() ? transfer_->body : std::string();
}

}  // namespace engine
