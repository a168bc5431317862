/*
 * Encrypts and decrypts whole file contents in memory with OpenSSL. Seal and Open share Transform,
 * which sets up the cipher and runs the data through it, and Finish, which ends the work. The
 * order around Finish differs: sealing fetches the tag after it, opening must set the tag before
 * it. The salt and its key stay in the object between calls, so a Seal after an Open goes on with
 * the salt of the opened file.
 */
#include "engine/storage/FileCipher.h"

#include <climits>
#include <memory>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "engine/storage/Disk.h"

namespace engine {
namespace {

constexpr std::string_view kMark = "TKV1";
constexpr std::size_t kSaltSize = 16;
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;
// 4 + 16 + 12 = 32 bytes, so a text of 100 bytes is sealed into 32 + 100 + 16 = 148.
constexpr std::size_t kHeadSize = kMark.size() + kSaltSize + kNonceSize;
/// Few, because the password is a long random setting of the build and not a person's choice.
constexpr int kKeyRounds = 1000;

using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;
// The order matters: 0 and 1 are what EVP_CipherInit_ex takes for decrypting and encrypting.
enum Direction { kDecrypt, kEncrypt };

void Expect(bool succeeded) {
    if (!succeeded) throw StorageError("the cipher failed");
}

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Writable(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    Expect(RAND_bytes(Writable(bytes), static_cast<int>(count)) == 1);
    return bytes;
}

/// Authenticates the head, which ends with the nonce, and turns `input` into as many bytes at `output`.
Context Transform(Direction direction, const unsigned char* key, std::string_view head, std::string_view input,
                  unsigned char* output) {
    Context context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    const unsigned char* nonce = Bytes(head.substr(kHeadSize - kNonceSize));
    int length = 0;
    // The update without an output buffer takes the head in as authenticated data only, so a
    // changed salt or nonce is noticed too. This API counts in int, hence the limit on the input.
    Expect(context && input.size() <= INT_MAX &&
           EVP_CipherInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key, nonce, direction) == 1 &&
           EVP_CipherUpdate(context.get(), nullptr, &length, Bytes(head), kHeadSize) == 1 &&
           EVP_CipherUpdate(context.get(), output, &length, Bytes(input), static_cast<int>(input.size())) == 1);
    return context;
}

bool Finish(const Context& context) {
    unsigned char rest[EVP_MAX_BLOCK_LENGTH];
    int length = 0;
    return EVP_CipherFinal_ex(context.get(), rest, &length) == 1;
}

}  // namespace

std::string FileCipher::Seal(std::string_view plain) {
    if (salt_.empty()) UseSalt(RandomBytes(kSaltSize));
    // GCM must not use a nonce twice with one key, and the key stays while the salt does, so each
    // call draws a new nonce.
    const std::string head = std::string(kMark) + salt_ + RandomBytes(kNonceSize);

    std::string sealed = head;
    // The full size is set before body is taken, because growing the string later could move its
    // buffer.
    sealed.resize(kHeadSize + plain.size() + kTagSize);
    unsigned char* body = Writable(sealed) + kHeadSize;
    const Context context = Transform(kEncrypt, key_.data(), head, plain, body);
    Expect(Finish(context) &&
           EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, body + plain.size()) == 1);
    return sealed;
}

std::string FileCipher::Open(std::string_view sealed) {
    if (sealed.size() < kHeadSize + kTagSize || !sealed.starts_with(kMark))
        throw DamagedFileError("the file is cut short or of another kind");
    UseSalt(sealed.substr(kMark.size(), kSaltSize));

    const std::string_view body = sealed.substr(kHeadSize, sealed.size() - kHeadSize - kTagSize);
    std::string tag(sealed.substr(sealed.size() - kTagSize));
    std::string plain(body.size(), '\0');
    const Context context = Transform(kDecrypt, key_.data(), sealed.substr(0, kHeadSize), body, Writable(plain));
    Expect(EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) == 1);
    // The text is already in plain but not yet verified: Finish compares the tag, so nothing may
    // be returned before it succeeds.
    if (!Finish(context)) throw DamagedFileError("the file is damaged or has another password");
    return plain;
}

void FileCipher::UseSalt(std::string_view salt) {
    if (salt == salt_) return;
    Expect(PKCS5_PBKDF2_HMAC(password_.data(), static_cast<int>(password_.size()), Bytes(salt), kSaltSize, kKeyRounds,
                             EVP_sha256(), static_cast<int>(key_.size()), key_.data()) == 1);
    // Stored only after the derivation succeeds, so a failed one is tried again when the same salt
    // comes back.
    salt_ = salt;
}

}  // namespace engine
