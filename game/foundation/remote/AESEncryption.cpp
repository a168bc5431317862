/*
 * Passes message bodies on to SimpleAESEncryption, which expects them as Base64 text.
 */
#include "game/foundation/remote/AESEncryption.h"

#include "game/foundation/remote/CipherSettings.h"
#include "game/foundation/remote/SimpleAESEncryption.h"

namespace AESEncryption {

std::string AESDecrypt(std::string_view cipherText, std::string_view strKey) {
    // Without an IV, Decrypt falls back to the textIv setting, not to the bufferIv that CIPHER_IV
    // below returns.
    return MOSK::Crypto::SimpleAESEncryption::Decrypt(cipherText, strKey, std::nullopt);
}

std::string AESEncrypt(std::string_view plainText, std::string_view strKey) {
    return MOSK::Crypto::SimpleAESEncryption::Encrypt(plainText, strKey).EncryptedText;
}

std::string CIPHER_IV() {
    return CipherSettings::Load().bufferIv;
}

}  // namespace AESEncryption
