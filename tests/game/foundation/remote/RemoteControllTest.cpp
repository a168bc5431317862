/*
 * Exercises the remote settings client against a local HTTP server, from encrypted body to
 * published values and notifications. Start() installs settings, creates the component and
 * subscribes; Fetch() then drives the engine until the request has ended. One body is encrypted by
 * the openssl command itself, which ties the format to that tool and not just to the game's own
 * encryption. Failed requests must notify with no record and leave the last good values standing.
 */
#include "game/foundation/remote/RemoteControll.h"

#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/core/Format.h"
#include "engine/core/Resources.h"
#include "game/foundation/remote/AESEncryption.h"
#include "game/foundation/remote/SimpleAESEncryption.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LoopbackServer.h"

namespace tests {
namespace {

using remotecontroll::RCData;
using remotecontroll::RemoteControll;
using State = RemoteControll::RequestState;
namespace Aes = MOSK::Crypto::SimpleAESEncryption;

constexpr char kPassword[] = "open sesame";

std::string Hex(std::string_view bytes) {
    std::string hex;
    for (const unsigned char byte : bytes) hex += Format("{0:02x}", byte);
    return hex;
}

class RemoteControllTest : public EngineTest {
protected:
    void Start(const std::string& urls, float delay = 0) {
        // The settings must be in place before the component is instantiated, which is when it
        // sets itself up. The urls text goes into the JSON array as it is, so callers bring their
        // own quotes, and an empty text gives an empty array.
        Resources::Override("settings/RCSettings.json",
                            Format(R"({{"autoInitOnAwake": true, "autoRequest": true, "autoRequestDelay": {0},
                                        "serverUrls": [{1}], "passwd": "{2}"}})",
                                   delay, urls, kPassword));
        Template::Require("RemoteControll").Instantiate();
        Remote()->SubscribeUpdate(Remote()->Owner(),
                                  [this](const RCData* data) { updates_.push_back(data != nullptr); });
    }
    static RemoteControll* Remote() { return RemoteControll::Instance(); }

    State Fetch() {
        Remote()->UpdateRC();
        // The server answers in real time, so the loop sleeps briefly between engine steps. If
        // asking starts no request, the state is not Requesting and the loop is skipped, which is
        // how the delay test gets to see Idle.
        while (Remote()->ReqState() == State::Requesting) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Step();
        }
        return Remote()->ReqState();
    }

    /// As docs/developer-tools.md tells a server's operator to.
    std::string EncryptWithOpenSsl(const std::string& json) {
        const std::string plain = saveDir_.Path() + "/plain";
        const std::string encrypted = saveDir_.Path() + "/encrypted";
        std::ofstream(plain) << json;
        // The key is the password's bytes in hex, filled on the right with zeros to 64 digits, the
        // 32 bytes of an AES-256 key: 11 characters give 22 digits and 42 zeros. With -a the
        // output is Base64 broken into lines, so the reader has to accept line breaks.
        const std::string command = Format("openssl enc -aes-256-cbc -a -K {0:0<64} -iv {1} -in '{2}' -out '{3}'",
                                           Hex(kPassword), Hex(Aes::CIPHER_IV()), plain, encrypted);
        EXPECT_EQ(std::system(command.c_str()), 0);
        std::ifstream file(encrypted);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    LoopbackServer server_;
    /// For each notification, whether it carried a record.
    std::vector<bool> updates_;
};

TEST_F(RemoteControllTest, ReadsWhatOpenSslEncryptedAndKeepsItThroughFailures) {
    server_.Answer(200, EncryptWithOpenSsl(
                            R"({"enableIAP": true, "note": "more than one line of Base64", "cheatPasswd": "芝麻 7"})"));
    Start('"' + server_.Url() + '"');
    ASSERT_EQ(Fetch(), State::Completed);
    EXPECT_EQ(updates_, std::vector{true}) << "asking again during the automatic request starts no second one";

    const auto encrypted = [](const char* json) { return AESEncryption::AESEncrypt(json, kPassword); };
    // The cases fail at successive stages: HTTP status, empty body, Base64, cipher, JSON, and the
    // record's contents. Cutting 4 Base64 characters removes 3 bytes, so the text still decodes
    // but no longer fills whole 16-byte cipher blocks. The last record has a blank password and
    // also turns purchases off; isCanIAP staying true shows that a refused record is not applied
    // in part.
    const std::pair<int, std::string> failures[] = {
        {404, encrypted(R"({"cheatPasswd": "new"})")},
        {200, ""},
        {200, "<html>"},
        {200, encrypted(R"({"cheatPasswd": "new"})").substr(4)},
        {200, AESEncryption::AESEncrypt(R"({"cheatPasswd": "new"})", "another password")},
        {200, encrypted("no JSON")},
        {200, encrypted(R"({"cheatPasswd": 12})")},
        {200, encrypted(R"({"enableIAP": false, "cheatPasswd": " \t"})")},
    };
    for (const auto& [status, body] : failures) {
        updates_.clear();
        server_.Answer(status, body);
        EXPECT_EQ(Fetch(), State::Failed) << body;
        EXPECT_EQ(updates_, std::vector{false}) << body;
    }
    EXPECT_EQ(*RemoteControll::password, "芝麻 7");
    EXPECT_TRUE(*RemoteControll::isCanIAP);
    // Neither the encryption password nor the received one may show up in the log, including in
    // the messages about the failures above.
    EXPECT_EQ(log_.Count(kPassword) + log_.Count("芝麻"), 0);
}

TEST_F(RemoteControllTest, WaitsForItsDelayAndFailsWithoutAnAddress) {
    Start("", 2);
    Advance(1.9);
    // Asking before the delay is over starts nothing and notifies nobody. At 2.1 seconds the
    // automatic request runs, finds no address and sends the single failure notification.
    EXPECT_EQ(Fetch(), State::Idle);
    Advance(0.2);
    EXPECT_EQ(Remote()->ReqState(), State::Failed);
    EXPECT_EQ(updates_, std::vector{false});
    EXPECT_TRUE(Remote()->IsReadyToUpdate());
}

TEST_F(RemoteControllTest, OnlyAPasswordsFirst32BytesCount) {
    const std::string key(32, 'k');
    // Bytes after the 32nd do not affect the key, so both spellings decrypt alike. Dropping one of
    // the 32 gives a different key, and decryption throws instead of returning garbage.
    const Aes::AESEncryptedText secret = Aes::Encrypt("秘密", key + "ignored");
    EXPECT_EQ(Aes::Decrypt(secret, key), "秘密");
    EXPECT_THROW(Aes::Decrypt(secret, key.substr(1)), Cipher::Error);
    EXPECT_THROW(Aes::Decrypt(secret.EncryptedText, key, "c2hvcnQ="), Cipher::Error);
}

}  // namespace
}  // namespace tests
