#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/Spreadsheet.h"

/// Loads the text of tables and maps.
struct DataHelper {
    static constexpr char kTableExtension[] = ".csv";
    static constexpr char kMapExtension[] = ".json";

    /// The text without the white space at its end; none when it is missing or blank. Resources are found whatever
    /// their extension.
    static std::optional<std::string> LoadTextAsset(std::string_view filename, std::string_view extension = {});
    /// The same for a text that the game cannot do without: throws a ContentError.
    static std::string RequireTextAsset(std::string_view filename, std::string_view extension);
    static engine::Spreadsheet RequireSheet(const std::string& path);
    /// Every line that is not empty, split at its commas without quoting, as the older tables are read.
    static std::vector<engine::SheetRow> RequireLines(const std::string& path);
};
