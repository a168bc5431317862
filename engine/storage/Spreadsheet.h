#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One row of a table. Columns count from 0 in code and, like rows, from 1 in errors, as an editor shows them.
class SheetRow {
public:
    SheetRow(std::string file, int number, std::vector<std::string> cells)
        : file_(std::move(file)), number_(number), cells_(std::move(cells)) {}

    const std::vector<std::string>& Cells() const { return cells_; }
    /// From 1, as errors count rows.
    int Number() const { return number_; }
    bool IsBlank() const;

    /// For int, std::uint64_t, float, double, std::string, and vectors of int and std::string, whose elements stand
    /// between commas. Throws a ContentError for a missing or malformed cell; only a text or a vector may be empty.
    template <class T>
    T Get(int column) const;
    /// Fills the values from consecutive cells.
    template <class... T>
    void Read(int firstColumn, T&... values) const {
        ((values = Get<T>(firstColumn++)), ...);
    }

    /// Throws "<file>: row <n>, column <m>: <problem>".
    [[noreturn]] void Fail(int column, std::string_view problem) const;

private:
    const std::string& Cell(int column) const;

    std::string file_;
    int number_;
    std::vector<std::string> cells_;
};

/// A comma-separated text as rows of cells. A cell in double quotes may hold commas, line ends and doubled quotes.
class Spreadsheet {
public:
    /// `file` is what errors call the text. Throws a ContentError for a quote that is never closed.
    Spreadsheet(std::string file, std::string_view text);

    int RowCount() const { return static_cast<int>(rows_.size()); }
    /// Throws a ContentError when the sheet is shorter.
    const SheetRow& Row(int row) const;
    /// The rows from that one on, without the blank ones.
    std::vector<SheetRow> RowsFrom(int firstRow) const;

private:
    std::string file_;
    std::vector<SheetRow> rows_;
};

}  // namespace engine
