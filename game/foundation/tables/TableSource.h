#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/storage/Spreadsheet.h"

/// A designers' table: where it lies, which reader takes it, the columns that tell its rows apart and its amounts. Each
/// table is declared once, below, and its declaration serves both the code that reads it and the content check.
struct TableSource {
    enum class Reader {
        kSheet,    ///< Cells by position; a quoted cell may hold commas.
        kLines,    ///< Lines split at every comma; empty lines count for nothing, not even towards the header.
        kRecords,  ///< Columns found by the names on the first row.
    };
    struct Rows {
        /// The header's row of column names; none when the table is shorter than its header.
        std::optional<engine::SheetRow> names;
        /// Without the blank rows, which the readers pass over.
        std::vector<engine::SheetRow> data;
    };

    /// Without the extension, as "b_tables/shop".
    std::string path;
    Reader reader;
    /// The rows above the data: what the table is, the columns' names and, in most tables, their types.
    int headerRows;
    /// The columns that the game tells a row by.
    std::vector<int> key;
    /// By their names: the columns of what the game gives, charges, counts or times, which may not be negative. A
    /// negative price shows on its button, which then refuses it, and a pack of a negative sum of coins gives none.
    std::vector<std::string> amounts;

    /// "shop" for "b_tables/shop".
    std::string Name() const;
    std::string File() const;
    /// Throws a ContentError for a table that is missing or cannot be split into cells.
    Rows Read() const;

    // Those of ReadTablesManager in the order in which it reads them, then the two of GameData.
    static const TableSource kGridOpen;
    static const TableSource kSoldiersOpen;
    static const TableSource kCommander;
    static const TableSource kCardValue;
    static const TableSource kAttribute;
    static const TableSource kShop;
    static const TableSource kAchievements;
    static const TableSource kCycle;
    static const TableSource kMultiple;
    static const TableSource kSpacialMap;
    static const TableSource kBoss;
    static const TableSource kBossSkill;
    static const TableSource kBox;
    static const TableSource kJadeSoldiers;
    static const TableSource kJadeProperties;
    static const TableSource kSoldierSell;
    static const TableSource kLevelPower;
    static const TableSource kSoldiersValue;
    static const TableSource kAdUpgrade;
    static const std::vector<const TableSource*>& All();
};
