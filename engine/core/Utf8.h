#pragma once

#include <string_view>

namespace engine::Utf8 {

inline bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

/// Takes the first character off a text that is not empty. Malformed bytes give a question mark.
inline char32_t TakeFirst(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    if (lead < 0xC0 || lead >= 0xF8) return U'?';
    int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    char32_t character = lead & (0x3F >> following);
    for (; following > 0; --following, text.remove_prefix(1)) {
        if (text.empty() || !IsContinuation(text.front())) return U'?';
        character = character << 6 | (text.front() & 0x3F);
    }
    return character;
}

inline int Length(std::string_view text) {
    int length = 0;
    for (; !text.empty(); ++length) TakeFirst(text);
    return length;
}

/// The first `length` characters.
inline std::string_view Prefix(std::string_view text, int length) {
    std::string_view rest = text;
    for (; length > 0 && !rest.empty(); --length) TakeFirst(rest);
    return text.substr(0, text.size() - rest.size());
}

}  // namespace engine::Utf8
