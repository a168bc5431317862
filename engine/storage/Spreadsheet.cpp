/*
 * Splits a comma-separated text into rows of text cells in one pass, eating the front of a view as
 * it goes. Cells stay text until Get converts one, so a malformed number is reported only when it
 * is read. Errors go through SheetRow::Fail, which adds the file, row and column.
 */
#include "engine/storage/Spreadsheet.h"

#include <algorithm>
#include <cstdint>
#include <type_traits>

#include "engine/core/Format.h"
#include "engine/core/Resources.h"

namespace engine {
namespace {

bool Skip(std::string_view& text, std::string_view start) {
    if (!text.starts_with(start)) return false;
    text.remove_prefix(start.size());
    return true;
}

/// Takes the text up to the next comma or line end; none when a quote is never closed.
std::optional<std::string> TakeCell(std::string_view& text) {
    std::string cell;
    if (Skip(text, "\"")) {
        for (;;) {
            const std::size_t quote = text.find('"');
            if (quote == text.npos) return std::nullopt;
            cell += text.substr(0, quote);
            text.remove_prefix(quote + 1);
            // A second quote right after the first is a doubled one and keeps the cell open:
            // "a""b" gives a"b.
            if (!Skip(text, "\"")) break;
            cell += '"';
        }
    }
    // After a closing quote, whatever stands before the next comma or line end still joins the
    // cell: "a"b gives ab.
    const std::string_view rest = text.substr(0, text.find_first_of(",\r\n"));
    text.remove_prefix(rest.size());
    return cell += rest;
}

template <class T>
T Convert(const SheetRow& row, int column, const std::string& text) {
    if constexpr (std::is_same_v<T, std::string>) {
        return text;
    } else if constexpr (std::is_arithmetic_v<T>) {
        if (const auto number = ParseNumber<T>(text)) return *number;
        row.Fail(column,
                 Format("expected a {0}, found \"{1}\"", std::is_integral_v<T> ? "whole number" : "number", text));
    } else {
        T elements;
        if (text.empty()) return elements;
        // Each piece goes through Convert again, so a bad one is reported at the column of the
        // whole cell.
        for (const std::string& piece : Split(text, ','))
            elements.push_back(Convert<typename T::value_type>(row, column, piece));
        return elements;
    }
}

}  // namespace

bool SheetRow::IsBlank() const {
    return std::ranges::all_of(cells_, [](const std::string& cell) { return Trim(cell).empty(); });
}

template <class T>
T SheetRow::Get(int column) const {
    return Convert<T>(*this, column, Cell(column));
}

// The body of Get is in this file only, so a type that is not listed here fails to link elsewhere.
template int SheetRow::Get(int) const;
template std::uint64_t SheetRow::Get(int) const;
template float SheetRow::Get(int) const;
template double SheetRow::Get(int) const;
template std::string SheetRow::Get(int) const;
template std::vector<int> SheetRow::Get(int) const;
template std::vector<std::string> SheetRow::Get(int) const;

void SheetRow::Fail(int column, std::string_view problem) const {
    throw ContentError(Format("{0}: row {1}, column {2}: {3}", file_, number_, column + 1, problem));
}

const std::string& SheetRow::Cell(int column) const {
    if (column >= std::ssize(cells_)) Fail(column, "the cell is missing");
    return cells_[column];
}

Spreadsheet::Spreadsheet(std::string file, std::string_view text) : file_(std::move(file)) {
    // A UTF-8 byte order mark would otherwise become part of the first cell and hide its opening
    // quote.
    Skip(text, "\xEF\xBB\xBF");
    while (!text.empty()) {
        const int number = RowCount() + 1;
        std::vector<std::string> cells;
        // Runs at least once: an empty line is a row of one empty cell, and "a," has two cells.
        do {
            std::optional<std::string> cell = TakeCell(text);
            if (!cell) SheetRow(file_, number, {}).Fail(static_cast<int>(cells.size()), "the quote is never closed");
            cells.push_back(std::move(*cell));
        } while (Skip(text, ","));
        // Together these take \r\n, \n or a lone \r as one line end.
        Skip(text, "\r");
        Skip(text, "\n");
        rows_.emplace_back(file_, number, std::move(cells));
    }
}

const SheetRow& Spreadsheet::Row(int row) const {
    if (row >= RowCount()) throw ContentError(Format("{0}: row {1} is missing", file_, row + 1));
    return rows_[row];
}

std::vector<SheetRow> Spreadsheet::RowsFrom(int firstRow) const {
    std::vector<SheetRow> rows;
    // The rows kept carry their own numbers, so errors still name the right row after blank ones
    // are left out.
    for (int row = firstRow; row < RowCount(); ++row)
        if (!rows_[row].IsBlank()) rows.push_back(rows_[row]);
    return rows;
}

}  // namespace engine
