#include "engine/net/Cipher.h"

#include <limits>
#include <memory>

#include <openssl/evp.h>

namespace engine::Cipher {

namespace {

enum Direction { kDecrypt, kEncrypt };

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Buffer(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

/// OpenSSL counts in ints, and an output may be longer than its input.
int Length(std::string_view text) {
    if (text.size() > std::numeric_limits<int>::max() / 2) throw Error("the data is too long");
    return static_cast<int>(text.size());
}

std::string RunCbc(Direction direction, std::string_view input, const Key& key, std::string_view iv) {
    if (iv.size() != kBlockSize) throw Error("the initialisation vector is not 16 bytes long");
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    std::string output(input.size() + kBlockSize, '\0');
    int written = 0;
    int lastBlock = 0;
    if (!context || !EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), Bytes(iv), direction) ||
        !EVP_CipherUpdate(context.get(), Buffer(output), &written, Bytes(input), Length(input)) ||
        !EVP_CipherFinal_ex(context.get(), Buffer(output) + written, &lastBlock))
        throw Error("the data is damaged, or the key is wrong");
    output.resize(written + lastBlock);
    return output;
}

}  // namespace

std::string EncryptCbc(std::string_view plain, const Key& key, std::string_view iv) {
    return RunCbc(kEncrypt, plain, key, iv);
}

std::string DecryptCbc(std::string_view encrypted, const Key& key, std::string_view iv) {
    return RunCbc(kDecrypt, encrypted, key, iv);
}

std::string ToBase64(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Buffer(text), Bytes(bytes), Length(bytes)));
    return text;
}

std::string FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    const std::size_t padding = digits.ends_with("==") ? 2 : digits.ends_with('=');
    // OpenSSL reads '=' as a zero digit wherever it stands, and leaves the padding in its count.
    const bool wellFormed = digits.size() % 4 == 0 && digits.find('=') >= digits.size() - padding;

    std::string bytes(digits.size() / 4 * 3, '\0');
    if (!wellFormed || EVP_DecodeBlock(Buffer(bytes), Bytes(digits), Length(digits)) != Length(bytes))
        throw Error("the text is not Base64");
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace engine::Cipher
