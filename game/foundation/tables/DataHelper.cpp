/*
 * Fetches table text as a resource and hands it on whole, as a spreadsheet or as rows split at
 * commas. The required variants all go through one check, so a missing, blank or NUL-holding file
 * ends in a ContentError that names it.
 */
#include "game/foundation/tables/DataHelper.h"

#include "engine/core/Format.h"
#include "engine/core/Resources.h"

using namespace engine;

std::optional<std::string> DataHelper::LoadTextAsset(std::string_view filename, std::string_view /*extension*/) {
    std::string text = Resources::ReadText(filename).value_or("");
    const std::size_t last = text.find_last_not_of(" \t\r\n\v\f");
    // Covers a missing resource too, since that was replaced by empty text above.
    if (last == text.npos) return std::nullopt;
    text.resize(last + 1);
    return text;
}

std::string DataHelper::RequireTextAsset(std::string_view filename, std::string_view extension) {
    std::optional<std::string> text = LoadTextAsset(filename, extension);
    if (!text) throw ContentError(Format("{0}{1}: the file is missing or empty", filename, extension));
    // A message that quoted such a cell would end at its first NUL.
    if (text->find('\0') != text->npos)
        throw ContentError(
            Format("{0}{1}: holds NUL bytes, as text saved as UTF-16 does; save it as UTF-8", filename, extension));
    return std::move(*text);
}

Spreadsheet DataHelper::RequireSheet(const std::string& path) {
    return Spreadsheet(path + kTableExtension, RequireTextAsset(path, kTableExtension));
}

std::vector<SheetRow> DataHelper::RequireLines(const std::string& path) {
    const std::string text = RequireTextAsset(path, kTableExtension);
    std::vector<SheetRow> rows;
    int number = 0;
    for (const std::string& line : Split(ReplaceAll(ReplaceAll(text, "\r\n", "\n"), "\r", "\n"), '\n')) {
        // Counted before empty lines are skipped, so that a row keeps its line number in the file.
        ++number;
        if (!line.empty()) rows.emplace_back(path + kTableExtension, number, Split(line, ','));
    }
    return rows;
}
