/*
 * Finds content by name, first among the run's overrides and then in the data folders in their
 * order. Exists and ReadFile share that path through FindOverride and Locate, and ReadText and
 * List build on them. Folders and overrides are kept per run.
 */
#include "engine/core/Resources.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/core/RunState.h"

namespace engine::Resources {
namespace {

namespace fs = std::filesystem;

struct Sources {
    std::vector<std::string> folders;
    // An entry without a value hides the file. The transparent comparison lets a string_view be
    // looked up without building a string.
    std::map<std::string, std::optional<std::string>, std::less<>> overrides;
};

// Null means there is no override and the folders decide; a pointer to an empty optional means the
// file is hidden.
const std::optional<std::string>* FindOverride(std::string_view file) {
    const auto& overrides = PerRun<Sources>().overrides;
    const auto found = overrides.find(file);
    return found == overrides.end() ? nullptr : &found->second;
}

std::optional<fs::path> Locate(std::string_view file) {
    // Names can come from a save file or a table, and must not lead out of the data folder.
    if (file.starts_with('/') || file.find("..") != file.npos) return std::nullopt;
    // Earlier folders shadow later ones: with "mod" before "base", a file in both comes from
    // "mod".
    for (const std::string& folder : Folders()) {
        std::error_code ignored;
        if (fs::path path = fs::path(folder) / file; fs::is_regular_file(path, ignored)) return path;
    }
    return std::nullopt;
}

}  // namespace

void SetFolders(std::vector<std::string> folders) {
    PerRun<Sources>().folders = std::move(folders);
}

const std::vector<std::string>& Folders() {
    return PerRun<Sources>().folders;
}

void Override(std::string_view file, std::optional<std::string> content) {
    PerRun<Sources>().overrides[std::string(file)] = std::move(content);
}

bool Exists(std::string_view file) {
    if (const auto* content = FindOverride(file)) return content->has_value();
    return Locate(file).has_value();
}

std::optional<std::string> ReadFile(std::string_view file) {
    if (const auto* content = FindOverride(file)) return *content;
    const auto path = Locate(file);
    if (!path) return std::nullopt;
    // Binary mode keeps the bytes as they are, without translating line ends.
    std::ifstream stream(*path, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream content;
    content << stream.rdbuf();
    return std::move(content).str();
}

std::optional<std::string> ReadText(std::string_view path) {
    // The order decides when several exist: a .csv hides a .json of the same name.
    for (const char* extension : {".csv", ".json", ".txt"})
        if (auto text = ReadFile(std::string(path) + extension)) return text;
    return std::nullopt;
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
    const std::string prefix = std::string(folder) + '/';
    // The set sorts the names and merges a file that several folders or an override also supply.
    std::set<std::string> names;
    // Exists drops hidden files, and directories whose names end in the extension. For the folder
    // "units" and ".json", "units/orc/grunt.json" becomes "orc/grunt".
    const auto offer = [&](const std::string& file) {
        if (file.starts_with(prefix) && file.ends_with(extension) && Exists(file))
            names.insert(file.substr(prefix.size(), file.size() - prefix.size() - extension.size()));
    };
    for (const std::string& root : Folders()) {
        // With an error code, a root that lacks the folder yields an empty walk instead of an
        // exception.
        std::error_code missing;
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(root) / folder, missing))
            offer(entry.path().lexically_relative(root).generic_string());
    }
    for (const auto& [file, content] : PerRun<Sources>().overrides) offer(file);
    return {names.begin(), names.end()};
}

}  // namespace engine::Resources
