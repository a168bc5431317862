// What the tables' readers pass over without a word: a cell beyond the named columns, and a row whose key repeats.

#include <map>

#include "game/foundation/check/ContentCheck.h"
#include "game/foundation/tables/CSVSerializer.h"
#include "game/foundation/tables/DataHelper.h"
#include "game/foundation/tables/ReadTablesManager.h"
#include "game/foundation/tables/UnitData.h"

namespace {

using engine::SheetRow;
using Tables = ReadTablesManager;

enum class Reader { kSheet, kLines, kRecords };
/// The record reader's tables have only their columns' names above the data.
constexpr int kRecordHeaderRows = 1;

struct Table {
    std::string_view path;
    Reader reader;
    int headerRows;
    std::vector<int> key;  ///< The columns that the game tells a row by.
};

const Table kTables[] = {
    {"b_tables/gridopen", Reader::kSheet, Tables::kHeaderRows, {0}},
    {"b_tables/soldiersopen", Reader::kLines, Tables::kHeaderRows, {0}},
    {"b_tables/commander", Reader::kLines, Tables::kHeaderRows, {0}},
    {"b_tables/cardvalue", Reader::kLines, Tables::kHeaderRows, {0}},
    {"b_tables/attribute", Reader::kSheet, Tables::kHeaderRows, {0}},
    {"b_tables/shop", Reader::kSheet, Tables::kHeaderRows, {0}},
    {"b_tables/achievements", Reader::kSheet, Tables::kHeaderRows, {2}},
    {"b_tables/cycle", Reader::kSheet, Tables::kHeaderRows, {0}},
    {"b_tables/multiple", Reader::kSheet, Tables::kHeaderRows, {0}},
    {"b_tables/spacialMap", Reader::kSheet, Tables::kShortHeaderRows, {0}},
    {"b_tables/boss", Reader::kSheet, Tables::kShortHeaderRows, {0}},
    {"b_tables/bossskill", Reader::kSheet, Tables::kShortHeaderRows, {0}},
    {"b_tables/Box", Reader::kSheet, Tables::kHeaderRows, {0}},
    {"tables/JadeSoldierTable", Reader::kSheet, Tables::kJadeHeaderRows, {0}},
    {"tables/JadePropertyTable", Reader::kSheet, Tables::kJadeHeaderRows, {0}},
    {"b_tables/soldierSell", Reader::kSheet, Tables::kHeaderRows, {1, 2}},
    {"b_tables/levelPower", Reader::kSheet, Tables::kShortHeaderRows, {0}},
    {"b_tables/soldiersvalue", Reader::kSheet, UnitData::kHeaderRows, {0, 1}},
    {"tables/AdUpgrade", Reader::kRecords, kRecordHeaderRows, {0}},
};

/// A header of three rows or more ends with the columns' types, under their names.
int NamesRow(int headerRows) {
    return headerRows >= Tables::kHeaderRows ? headerRows - 2 : headerRows - 1;
}

/// Trailing empty cells are left out: they hold nothing that could be lost.
int FilledWidth(const SheetRow& row) {
    const auto& cells = row.Cells();
    const auto last = std::find_if(cells.rbegin(), cells.rend(), [](const auto& cell) { return !Trim(cell).empty(); });
    return static_cast<int>(cells.rend() - last);
}

struct Rows {
    SheetRow names;
    std::vector<SheetRow> data;
};

/// Blank rows are skipped as the table's own reader skips them; none when the table is shorter than its header.
std::optional<Rows> ReadRows(const Table& table) {
    const std::string path(table.path);
    const int namesRow = NamesRow(table.headerRows);
    if (table.reader == Reader::kSheet) {
        const engine::Spreadsheet sheet = DataHelper::RequireSheet(path);
        if (sheet.RowCount() <= namesRow) return std::nullopt;
        return Rows{sheet.Row(namesRow), sheet.RowsFrom(table.headerRows)};
    }
    std::vector<SheetRow> lines =
        table.reader == Reader::kLines
            ? DataHelper::RequireLines(path)
            : zubgame::util::CSVSerializer::ParseCSV(DataHelper::RequireTextAsset(path, DataHelper::kTableExtension),
                                                     ',', path + DataHelper::kTableExtension);
    if (std::ssize(lines) <= table.headerRows) return std::nullopt;
    return Rows{lines[namesRow], {lines.begin() + table.headerRows, lines.end()}};
}

/// As in "type sword, level 1".
std::string KeyText(const Table& table, const SheetRow& names, const SheetRow& row) {
    std::string text;
    for (const int column : table.key) {
        const std::string name =
            column < std::ssize(names.Cells()) ? names.Cells()[column] : Format("column {0}", column + 1);
        text += Format("{0}{1} {2}", text.empty() ? "" : ", ", name, Trim(row.Cells()[column]));
    }
    return text;
}

void CheckRows(ContentCheck& check, const Table& table) {
    const std::optional<Rows> rows = ReadRows(table);
    if (!rows) return;
    check.In(std::string(table.path) + DataHelper::kTableExtension);
    const int width = FilledWidth(rows->names);
    std::map<std::string, int> keys;
    for (const SheetRow& row : rows->data) {
        check.Expect(FilledWidth(row) <= width,
                     "row {0}: expected at most {1} cells, as many as the header names, found {2}", row.Number(), width,
                     FilledWidth(row));
        if (std::ranges::any_of(table.key, [&](int column) { return column >= std::ssize(row.Cells()); })) continue;
        const std::string key = KeyText(table, rows->names, row);
        const auto [first, isNew] = keys.emplace(key, row.Number());
        check.Expect(isNew, "row {0}: {1} is on row {2} already", row.Number(), key, first->second);
    }
}

}  // namespace

void CheckTableRows(ContentCheck& check) {
    for (const Table& table : kTables) check.Run([&](ContentCheck&) { CheckRows(check, table); });
}
