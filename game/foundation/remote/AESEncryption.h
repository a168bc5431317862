#pragma once

#include <string>
#include <string_view>

/// SimpleAESEncryption for the bytes of a message's body, which carry no IV. Failures throw engine::Cipher::Error.
namespace AESEncryption {

std::string AESDecrypt(std::string_view cipherText, std::string_view strKey);

// Not used yet.
std::string AESEncrypt(std::string_view plainText, std::string_view strKey);
std::string CIPHER_IV();

}  // namespace AESEncryption
