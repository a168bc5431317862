#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Resources.h"

namespace engine {

/// Calls `load` with the path of each such file below the folder, and collects the ContentErrors that it throws.
template <class Load>
std::vector<std::string> CheckEachFile(std::string_view folder, Load&& load, std::string_view extension = ".json") {
    std::vector<std::string> problems;
    for (const std::string& path : Resources::List(folder, extension)) {
        try {
            load(path);
        } catch (const ContentError& error) {
            problems.emplace_back(error.what());
        }
    }
    return problems;
}

}  // namespace engine
