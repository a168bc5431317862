#pragma once

#include <array>
#include <string>
#include <string_view>

namespace engine {

/// Seals a file's content with AES-256-GCM, so that it can be neither read nor changed unnoticed. The layout is a mark,
/// the key's salt, a fresh nonce, the ciphertext and the tag. The key is derived once for each salt.
class FileCipher {
public:
    explicit FileCipher(std::string password) : password_(std::move(password)) {}

    std::string Seal(std::string_view plain);
    /// Throws a DamagedFileError for damaged bytes or another password.
    std::string Open(std::string_view sealed);

private:
    void UseSalt(std::string_view salt);

    std::string password_;
    std::string salt_;
    std::array<unsigned char, 32> key_{};
};

}  // namespace engine
