/*
 * Formats, splits, wraps and parses text. Format's template ends in FormatPattern, which keeps
 * fmt's format errors from reaching the caller, and WrapLines works on the pieces that Split
 * gives. ParseNumber and ParseColor answer bad text with an empty optional.
 */
#include "engine/core/Format.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <ranges>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"

namespace engine {

std::string detail::FormatPattern(std::string_view pattern, fmt::format_args args) {
    try {
        return fmt::vformat(pattern, args);
    } catch (const fmt::format_error& error) {
        // The pattern is passed as an argument, so its own braces are not taken for placeholders.
        Log::Error("Bad format \"{0}\": {1}", pattern, error.what());
        return std::string(pattern);
    }
}

std::string ToString(Vec3 v) {
    return Format("({0:.1f}, {1:.1f}, {2:.1f})", v.x, v.y, v.z);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == text.npos) return {};
    // The result points into the caller's text and must not outlive it.
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        pieces.emplace_back(text.substr(0, end));
    pieces.emplace_back(text);
    return pieces;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty text is found at every position, so the loop below would never end.
    if (from.empty()) return text;
    // Goes on after the inserted text, so replacing "a" by "aa" does not find its own result
    // again.
    for (std::size_t at = 0; (at = text.find(from, at)) != text.npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

// Fills each line word by word. With 10 columns and an indent of two spaces, "alpha beta gamma"
// fits "alpha beta" exactly; "gamma" would need 16, so it goes to a new line as "  gamma".
std::string WrapLines(std::string_view text, std::size_t columns, std::string_view indent) {
    const auto indentWidth = static_cast<std::size_t>(Utf8::Length(indent));
    // Leaves room for at least one character after the indent; without it the loop that cuts long
    // words could make no progress.
    columns = std::max(columns, indentWidth + 1);
    std::vector<std::string> lines;
    for (const std::string& line : Split(text, '\n')) {
        std::string current;
        std::size_t width = 0;
        // `empty` means that the line has no word yet, so no space goes before the next one;
        // `justBroken` drops further spaces at a break. Spaces at the start of the text's own
        // lines are kept.
        bool empty = true, justBroken = false;
        const auto breakLine = [&] {
            current.erase(current.find_last_not_of(' ') + 1);
            lines.push_back(std::exchange(current, std::string(indent)));
            width = indentWidth;
            empty = justBroken = true;
        };
        for (std::string_view word : Split(line, ' ')) {
            if (word.empty() && justBroken) continue;
            auto length = static_cast<std::size_t>(Utf8::Length(word));
            if (!empty && width + 1 + length > columns) {
                breakLine();
                if (word.empty()) continue;
            }
            if (!empty) {
                current += ' ';
                ++width;
            }
            // Only a word longer than a line gets here.
            while (width + length > columns) {
                // A word of 25 letters, with 10 columns and an indent of 2, is cut into 10, 8 and
                // 7. `room` counts characters, while `cut` counts bytes.
                const std::size_t room = columns - width;
                const std::size_t cut = Utf8::Prefix(word, static_cast<int>(room)).size();
                current += word.substr(0, cut);
                word.remove_prefix(cut);
                length -= room;
                breakLine();
            }
            current += word;
            width += length;
            empty = justBroken = false;
        }
        lines.push_back(std::move(current));
    }
    std::string wrapped = lines.front();
    for (const std::string& line : lines | std::views::drop(1)) wrapped += '\n' + line;
    return wrapped;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // std::from_chars takes no plus sign, so one is removed; "+-5" keeps its plus and fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    // Rejects trailing text as in "12px", and the "inf" and "nan" that std::from_chars reads.
    if (error != std::errc{} || end != last || !std::isfinite(value)) return std::nullopt;
    return value;
}

// The template's body is visible only here, so a further type needs its own line or it will not
// link.
template std::optional<int> ParseNumber(std::string_view);
template std::optional<unsigned> ParseNumber(std::string_view);
template std::optional<std::int64_t> ParseNumber(std::string_view);
template std::optional<std::uint64_t> ParseNumber(std::string_view);
template std::optional<float> ParseNumber(std::string_view);
template std::optional<double> ParseNumber(std::string_view);

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t bits = 0;
    const char* const last = text.data() + text.size();
    // At most eight digits always fit 32 bits, so checking that all were read is enough.
    if (std::from_chars(text.data() + 1, last, bits, 16).ptr != last) return std::nullopt;
    // Without an alpha pair the colour is opaque: "#FF8000" becomes FF8000FF.
    if (text.size() == 7) bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace engine
