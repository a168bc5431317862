#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Whole files in the save folder.
namespace engine::Files {

/// Nothing when the file is missing or cannot be read.
std::optional<std::string> Read(const std::string& path);
/// All or nothing, even across a crash or a loss of power. False when the old content stays.
bool Replace(const std::string& path, std::string_view content);

}  // namespace engine::Files
