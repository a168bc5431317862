#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/storage/Spreadsheet.h"

namespace zubgame::util {

/// Reads a table whose first row names the columns into records that declare their fields in a Describe template.
/// A header serves the field that is spelt like it, or like its letters and digits in lower case.
class CSVSerializer {
public:
    /// Throws a ContentError, which names `file`, for a cell that does not fit its field.
    template <class T>
    static std::vector<T> Deserialize(std::string_view text, const std::string& file = "table") {
        return CreateArray<T>(ParseCSV(text, ',', file));
    }
    /// Rows without cells are dropped. Inside double quotes, "" and \" are a quote and \n is a line feed.
    static std::vector<engine::SheetRow> ParseCSV(std::string_view text, char separator, const std::string& file);

    // Called by a record's Describe. A field without a column, or with an empty cell, keeps its value.

    template <class T>
    void Optional(std::string_view name, T& field) const {
        if (const int* column = FilledColumn(name)) SetValue(field, *column);
    }
    /// An enumeration, written as one of `names`, which stand for 0, 1, 2, ...
    template <class Enum>
    void Choice(std::string_view name, Enum& field, std::initializer_list<std::string_view> names) const {
        if (const int* column = FilledColumn(name)) field = static_cast<Enum>(IndexOf(*column, names));
    }

private:
    using Header = engine::OrderedMap<std::string, int>;

    CSVSerializer(const Header& header, const engine::SheetRow& row) : header_(header), row_(row) {}

    template <class T>
    static std::vector<T> CreateArray(const std::vector<engine::SheetRow>& rows) {
        std::vector<T> records;
        if (rows.empty()) return records;
        const Header header = ReadHeader(rows.front());
        for (std::size_t i = 1; i < rows.size(); ++i) records.push_back(Create<T>(header, rows[i]));
        return records;
    }
    template <class T>
    static T Create(const Header& header, const engine::SheetRow& row) {
        T record{};
        const CSVSerializer columns(header, row);
        record.Describe(columns);
        return record;
    }
    template <class T>
    void SetValue(T& field, int column) const {
        field = row_.Get<T>(column);
    }
    /// Accepts "2.0" too.
    void SetValue(int& field, int column) const;

    static Header ReadHeader(const engine::SheetRow& row);
    const int* FilledColumn(std::string_view name) const;
    int IndexOf(int column, std::initializer_list<std::string_view> names) const;

    const Header& header_;
    const engine::SheetRow& row_;
};

}  // namespace zubgame::util
