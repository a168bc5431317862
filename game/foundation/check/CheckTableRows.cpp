// What the tables' readers pass over without a word: a cell beyond the named columns, a row whose key repeats, and a
// negative amount.

#include <map>

#include "game/foundation/check/ContentCheck.h"
#include "game/foundation/tables/TableSource.h"

namespace {

using engine::Format;
using engine::ParseNumber;
using engine::SheetRow;
using engine::Split;
using engine::Trim;

/// Trailing empty cells are left out: they hold nothing that could be lost.
int FilledWidth(const SheetRow& row) {
    const auto& cells = row.Cells();
    const auto last = std::find_if(cells.rbegin(), cells.rend(), [](const auto& cell) { return !Trim(cell).empty(); });
    return static_cast<int>(cells.rend() - last);
}

/// As in "type sword, level 1".
std::string KeyText(const TableSource& table, const SheetRow& names, const SheetRow& row) {
    std::string text;
    for (const int column : table.key) {
        const std::string name =
            column < std::ssize(names.Cells()) ? names.Cells()[column] : Format("column {0}", column + 1);
        text += Format("{0}{1} {2}", text.empty() ? "" : ", ", name, Trim(row.Cells()[column]));
    }
    return text;
}

/// Each number of a list counts; a cell that is no number is the reader's to refuse.
void CheckAmounts(ContentCheck& check, const TableSource& table, const TableSource::Rows& rows) {
    const std::vector<std::string>& names = rows.names->Cells();
    for (const std::string& amount : table.amounts) {
        const auto name = std::ranges::find_if(names, [&](const std::string& cell) { return Trim(cell) == amount; });
        if (!check.Expect(name != names.end(), "the header names no column {0}", amount)) continue;
        const auto column = name - names.begin();
        for (const SheetRow& row : rows.data) {
            if (column >= std::ssize(row.Cells())) continue;
            for (const std::string& piece : Split(row.Cells()[column], ',')) {
                const auto number = ParseNumber<double>(piece);
                check.Expect(!number || *number >= 0, "row {0}: {1} must be 0 or more, found {2}", row.Number(), amount,
                             Trim(piece));
            }
        }
    }
}

void CheckRows(ContentCheck& check, const TableSource& table) {
    const TableSource::Rows rows = table.Read();
    if (!rows.names) return;
    check.In(table.File());
    const int width = FilledWidth(*rows.names);
    std::map<std::string, int> keys;
    for (const SheetRow& row : rows.data) {
        check.Expect(FilledWidth(row) <= width,
                     "row {0}: expected at most {1} cells, as many as the header names, found {2}", row.Number(), width,
                     FilledWidth(row));
        if (std::ranges::any_of(table.key, [&](int column) { return column >= std::ssize(row.Cells()); })) continue;
        const std::string key = KeyText(table, *rows.names, row);
        const auto [first, isNew] = keys.emplace(key, row.Number());
        check.Expect(isNew, "row {0}: {1} is on row {2} already", row.Number(), key, first->second);
    }
    CheckAmounts(check, table, rows);
}

}  // namespace

void CheckTableRows(ContentCheck& check) {
    for (const TableSource* table : TableSource::All()) check.Run([&](ContentCheck&) { CheckRows(check, *table); });
}
