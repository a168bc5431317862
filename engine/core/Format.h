#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "engine/core/Math.h"

namespace engine {

namespace detail {
std::string FormatPattern(std::string_view pattern, fmt::format_args args);
}

/// Fills "{0}", "{1}", ... The pattern may come from content: a malformed one logs an error and comes back unfilled.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return detail::FormatPattern(pattern, fmt::make_format_args(args...));
}

/// "(1.0, 2.0, 3.0)".
std::string ToString(Vec3 v);

std::string_view Trim(std::string_view text);
/// Keeps empty pieces; an empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
/// Breaks each line that is longer than `columns` characters of UTF-8 at its spaces, and a word longer than a line
/// within it; keeps the text's own line breaks. The spaces at a break go, and the lines broken off begin with `indent`.
std::string WrapLines(std::string_view text, std::size_t columns, std::string_view indent = "");
inline bool Contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != text.npos;
}

/// The whole text as a finite number in the type's range, whatever the locale; blanks around it are allowed.
/// For int, unsigned, std::int64_t, std::uint64_t, float and double.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text);

/// "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseColor(std::string_view text);

}  // namespace engine
