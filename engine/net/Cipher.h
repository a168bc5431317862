#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

/// What it takes to read a server's encrypted answers. Strings hold bytes.
namespace engine::Cipher {

/// Malformed input, or a wrong key. Its text never holds any of the data.
class Error : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

using Key = std::array<unsigned char, 32>;
inline constexpr std::size_t kBlockSize = 16;

/// AES-256 in CBC mode with PKCS#7 padding. The `iv` is one block long.
std::string EncryptCbc(std::string_view plain, const Key& key, std::string_view iv);
std::string DecryptCbc(std::string_view encrypted, const Key& key, std::string_view iv);

std::string ToBase64(std::string_view bytes);
/// Skips blanks and line breaks.
std::string FromBase64(std::string_view text);

}  // namespace engine::Cipher
