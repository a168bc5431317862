#pragma once

// For the source files of screens: the toolkit's everyday headers, and a short way to declare a template's parts.

#include "engine/core/Format.h"
#include "engine/localization/Localization.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"

/// Declares each member as a required field of its own name, so a reference finds the object named like it.
#define REQUIRE_NAMED(fields, ...) RequireNamed(fields, #__VA_ARGS__, __VA_ARGS__)

template <class First, class... Rest>
void RequireNamed(engine::Fields& fields, std::string_view names, First& first, Rest&... rest) {
    const std::size_t comma = names.find(',');
    fields.Required(engine::Trim(names.substr(0, comma)), first);
    if constexpr (sizeof...(rest) > 0) RequireNamed(fields, names.substr(comma + 1), rest...);
}
