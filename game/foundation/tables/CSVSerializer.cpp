/*
 * Turns CSV text into rows of cells and helps records to fetch their fields by column name. Text
 * is consumed from the front through a shared string_view: a row is taken cell by cell, and a
 * quoted part is handed to its own routine, which moves the same view on. The first row becomes a
 * map from spelling to column number, and each later row is read through that map.
 */
#include "game/foundation/tables/CSVSerializer.h"

#include <cctype>
#include <cmath>
#include <utility>

#include "engine/core/Format.h"
#include "engine/core/Saturate.h"

using namespace engine;

namespace zubgame::util {
namespace {

/// Takes what follows an opening quote, up to and with the closing one.
std::string TakeQuoted(std::string_view& text) {
    std::string cell;
    while (!text.empty()) {
        const std::string_view pair = text.substr(0, 2);
        // A pair counts as an escape before a lone quote can end the cell: a""b" yields a"b and
        // stops at the last quote. Without a closing quote, the cell runs to the end of the text.
        const bool escaped = pair == "\"\"" || pair == "\\\"" || pair == "\\n";
        text.remove_prefix(escaped ? 2 : 1);
        if (escaped)
            cell += pair[1] == 'n' ? '\n' : '"';
        else if (pair[0] == '"')
            break;
        else
            cell += pair[0];
    }
    return cell;
}

/// Takes the text up to and with the next line end outside quotes.
std::vector<std::string> TakeRow(std::string_view& text, char separator) {
    std::vector<std::string> cells;
    std::string pending;
    while (!text.empty()) {
        const char character = text.front();
        // Takes "\r\n" as one line end; otherwise the "\n" would count as a blank row and shift
        // the row numbers.
        text.remove_prefix(text.starts_with("\r\n") ? 2 : 1);
        if (character == '\r' || character == '\n') break;
        if (character == '"') {
            cells.push_back(std::exchange(pending, {}) + TakeQuoted(text));
            // The separator after a closing quote is used up here, or the next pass would add an
            // empty cell for it.
            if (text.starts_with(separator)) text.remove_prefix(1);
        } else if (character == separator) {
            cells.push_back(std::exchange(pending, {}));
        } else {
            pending += character;
        }
    }
    // Nothing is added for an empty last cell: "a,b," gives two cells. Rows can therefore be
    // shorter than the header.
    if (!pending.empty()) cells.push_back(pending);
    return cells;
}

std::string LowerAlphanumeric(std::string_view name) {
    std::string plain;
    // The character is unsigned because isalnum and tolower are undefined for negative values
    // other than EOF.
    for (const unsigned char character : name)
        if (std::isalnum(character)) plain += static_cast<char>(std::tolower(character));
    return plain;
}

}  // namespace

std::vector<SheetRow> CSVSerializer::ParseCSV(std::string_view text, char separator, const std::string& file) {
    std::vector<SheetRow> rows;
    // Blank rows are dropped but still counted, so later rows keep their numbers in error
    // messages.
    for (int number = 1; !text.empty(); ++number) {
        std::vector<std::string> cells = TakeRow(text, separator);
        if (!cells.empty()) rows.emplace_back(file, number, std::move(cells));
    }
    return rows;
}

CSVSerializer::Header CSVSerializer::ReadHeader(const SheetRow& row) {
    Header header;
    int column = 0;
    for (const std::string& name : row.Cells()) {
        // A header "Bonus_Ratio" is entered as "Bonus_Ratio" and "bonusratio". The leftmost column
        // that claims a spelling keeps it.
        for (const std::string& spelling : {name, LowerAlphanumeric(name)})
            if (!header.Contains(spelling)) header[spelling] = column;
        ++column;
    }
    return header;
}

const int* CSVSerializer::FilledColumn(std::string_view name) const {
    const int* column = header_.Find(name);
    // The size is tested before the cell is touched, as the row may be short. The pointer leads
    // into the header map and is valid only as long as that is.
    return column && *column < std::ssize(row_.Cells()) && !row_.Cells()[*column].empty() ? column : nullptr;
}

void CSVSerializer::SetValue(int& field, int column) const {
    // A cell with a point is rounded rather than cut: "2.6" gives 3.
    const bool hasPoint = Contains(row_.Cells()[column], ".");
    field = hasPoint ? SaturatingCast<int>(std::nearbyint(row_.Get<double>(column))) : row_.Get<int>(column);
}

int CSVSerializer::IndexOf(int column, std::initializer_list<std::string_view> names) const {
    const std::string& cell = row_.Cells()[column];
    const auto name = std::ranges::find(names, cell);
    if (name == names.end()) row_.Fail(column, Format("\"{0}\" is not one of the column's names", cell));
    return static_cast<int>(name - names.begin());
}

}  // namespace zubgame::util
