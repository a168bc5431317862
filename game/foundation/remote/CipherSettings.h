#pragma once

#include <string>

namespace engine {
class Fields;
}

/// The fixed initialisation vectors of the text ciphers, from settings/Cipher. Each is 16 bytes.
struct CipherSettings {
    static CipherSettings Load();
    void Describe(engine::Fields& fields);

    std::string textIv;
    std::string bufferIv;
};
