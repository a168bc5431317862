/*
 * Turns a password into an AES key and runs CBC with Base64 at the edges. Encrypt returns the IV
 * beside the text, so its result can go straight into the Decrypt that takes the pair.
 */
#include "game/foundation/remote/SimpleAESEncryption.h"

#include <algorithm>

#include "game/foundation/remote/CipherSettings.h"

namespace MOSK::Crypto::SimpleAESEncryption {

using namespace engine;

std::string CIPHER_IV() {
    return CipherSettings::Load().textIv;
}

AESEncryptedText Encrypt(std::string_view plainText, std::string_view password) {
    const std::string iv = CIPHER_IV();
    return {Cipher::ToBase64(iv), Cipher::ToBase64(Cipher::EncryptCbc(plainText, ConvertToKeyBytes(password), iv))};
}

std::string Decrypt(std::string_view encryptedText, std::string_view password, std::optional<std::string_view> iv) {
    return Cipher::DecryptCbc(Cipher::FromBase64(encryptedText), ConvertToKeyBytes(password),
                              iv ? Cipher::FromBase64(*iv) : CIPHER_IV());
}

std::string Decrypt(const AESEncryptedText& encryptedText, std::string_view password) {
    return Decrypt(encryptedText.EncryptedText, password, encryptedText.IV);
}

Cipher::Key ConvertToKeyBytes(std::string_view password) {
    Cipher::Key key{};
    // The key has 32 bytes: a 40-byte password loses its last 8, and a 10-byte one is followed by
    // 22 zeros.
    std::copy_n(password.begin(), std::min(password.size(), key.size()), key.begin());
    return key;
}

}  // namespace MOSK::Crypto::SimpleAESEncryption
