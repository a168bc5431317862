#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/net/Cipher.h"

/// Encrypts texts under a password, the way the configuration server does: AES-256-CBC with a fixed IV, as Base64.
/// That hides a text, but does not prove who wrote it. Failures throw engine::Cipher::Error.
namespace MOSK::Crypto::SimpleAESEncryption {

/// Both in Base64.
struct AESEncryptedText {
    std::string IV;
    std::string EncryptedText;
};

/// The 16 bytes that the server uses too; a setting of the build.
std::string CIPHER_IV();

AESEncryptedText Encrypt(std::string_view plainText, std::string_view password);
/// Without an `iv`, CIPHER_IV is used.
std::string Decrypt(std::string_view encryptedText, std::string_view password, std::optional<std::string_view> iv);
std::string Decrypt(const AESEncryptedText& encryptedText, std::string_view password);
/// The password's bytes, cut or filled up with zeros.
engine::Cipher::Key ConvertToKeyBytes(std::string_view password);

}  // namespace MOSK::Crypto::SimpleAESEncryption
