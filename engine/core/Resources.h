#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Wrong or missing content. Its text names the file, the place in it and what was expected.
class ContentError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// The content's files. Paths are relative to the data folder, with '/' between their parts.
namespace Resources {

/// The first folder that has a file serves it.
void SetFolders(std::vector<std::string> folders);
const std::vector<std::string>& Folders();
/// Serves `content` as that file for the rest of the run, or hides the file when there is none. For tests and tools.
void Override(std::string_view file, std::optional<std::string> content);

/// `file` has its extension.
bool Exists(std::string_view file);
std::optional<std::string> ReadFile(std::string_view file);
/// `path` has no extension: the text of the .csv, .json or .txt file there.
std::optional<std::string> ReadText(std::string_view path);
/// The files with that extension (".json") anywhere below the folder: sorted, and without folder and extension.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

}  // namespace Resources
}  // namespace engine
