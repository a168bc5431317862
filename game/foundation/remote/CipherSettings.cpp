/*
 * Reads the two vectors from the settings and checks their length.
 */
#include "game/foundation/remote/CipherSettings.h"

#include "engine/net/Cipher.h"
#include "engine/scene/Fields.h"

using namespace engine;

CipherSettings CipherSettings::Load() {
    return LoadSettings<CipherSettings>("Cipher");
}

void CipherSettings::Describe(Fields& fields) {
    fields.Required("textIv", textIv);
    fields.Required("bufferIv", bufferIv);
    // CBC mixes the IV into the first block, so it must be exactly one block long.
    fields.Check(textIv.size() == Cipher::kBlockSize && bufferIv.size() == Cipher::kBlockSize,
                 "expected vectors of 16 bytes");
}
