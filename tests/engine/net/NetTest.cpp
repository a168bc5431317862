/*
 * Runs HTTP requests against local servers and checks which answers count as a success, then tests
 * Base64 decoding on good and bad text. Get turns a request that finishes on its own into a
 * blocking call, so each expectation sees a final result.
 */
#include <thread>

#include "engine/net/Cipher.h"
#include "engine/net/HttpRequest.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LoopbackServer.h"

namespace tests {
namespace {

using namespace engine;
using namespace std::chrono_literals;

std::optional<std::string> Get(const std::string& url, HttpLimits limits = {}) {
    const HttpRequest request(url, limits);
    while (!request.IsDone()) std::this_thread::sleep_for(1ms);
    return request.Succeeded() ? std::optional(request.Body()) : std::nullopt;
}

TEST(HttpRequestTest, OnlyAWholeSuccessfulAnswerCounts) {
    LoopbackServer server;
    server.Answer(200, "12345");
    EXPECT_EQ(Get(server.Url(), {.maxBodyBytes = 5}), "12345");
    // Five bytes just fit a limit of 5; at 4 the answer is refused whole, not cut short.
    EXPECT_FALSE(Get(server.Url(), {.maxBodyBytes = 4}));
    server.Answer(500, "sorry");
    EXPECT_FALSE(Get(server.Url()));
    server.Hang();
    EXPECT_FALSE(Get(server.Url(), {.timeout = 50ms}));
}

TEST(HttpRequestTest, FollowsRedirectionsButReadsNoFiles) {
    const std::string file = "file://" + SourcePath("CMakeLists.txt");
    EXPECT_FALSE(Get(file));

    LoopbackServer first;
    LoopbackServer second;
    second.Answer(200, "moved here");
    first.Answer(302, second.Url());
    EXPECT_EQ(Get(first.Url()), "moved here");
    // A redirection must not reach a file either, and a server pointing at itself must end in
    // failure, not an endless chase.
    for (const std::string& target : {file, first.Url()}) {
        first.Answer(302, target);
        EXPECT_FALSE(Get(first.Url())) << target;
    }
}

TEST(CipherTest, Base64IsStrictAboutAllButWhiteSpace) {
    // Lengths 0 to 4 cover both kinds of padding and none.
    for (const std::string bytes : {"", "a", "ab", "abc", "\xff\xfe\xfd\xfc"})
        EXPECT_EQ(Cipher::FromBase64(Cipher::ToBase64(bytes)), bytes);
    EXPECT_EQ(Cipher::FromBase64(" YWJj\r\nZA==\n"), "abcd");
    for (const char* text : {"YWJ", "Y=Jj", "Y===", "====", "YW*j", "YQ==YQ==", "YWJj----"})
        EXPECT_THROW(Cipher::FromBase64(text), Cipher::Error) << text;
}

}  // namespace
}  // namespace tests
