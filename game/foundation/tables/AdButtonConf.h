#pragma once

#include <string>
#include <string_view>
#include <vector>

/// One level of the result screen's video button: a row of "tables/AdUpgrade".
struct AdButtonConf {
    /// Throws a ContentError when the table is missing or malformed.
    static std::vector<AdButtonConf> LoadTable();

    template <class Columns>
    void Describe(Columns& columns) {
        columns.Optional("level", level);
        columns.Optional("exp", exp);
        columns.Optional("bonusRatio", bonusRatio);
    }
    std::string ToString() const;

    int level = 0;
    int exp = 0;  ///< Videos from the level before to this one.
    float bonusRatio = 0;
};
