/*
 * Holds the parts of the JSON writer that do not depend on a value's type: the quoting of text and
 * the commas between elements.
 */
#include "game/foundation/save/SaveJson.h"

namespace SaveJson {

void Writer::WriteText(std::string_view text) {
    text_ += '"';
    for (const char character : text) {
        if (character == '"' || character == '\\') text_ += '\\';
        // Where char is signed, the bytes of non-ASCII UTF-8 are negative; without the cast they
        // would count as control characters.
        if (static_cast<unsigned char>(character) < ' ')
            text_ += engine::Format("\\u{0:04x}", static_cast<int>(character));
        else
            text_ += character;
    }
    text_ += '"';
}

void Writer::Separate() {
    if (text_.back() != '[' && text_.back() != '{') text_ += ',';
}

}  // namespace SaveJson
