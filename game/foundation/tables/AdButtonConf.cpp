/*
 * Loads the levels of the video button by fetching the table's text, which throws if there is
 * none, and then filling a record from each row by column name, so the order of the columns is
 * free.
 */
#include "game/foundation/tables/AdButtonConf.h"

#include "engine/core/Format.h"
#include "game/foundation/tables/CSVSerializer.h"
#include "game/foundation/tables/DataHelper.h"
#include "game/foundation/tables/TableSource.h"

std::vector<AdButtonConf> AdButtonConf::LoadTable() {
    const TableSource& table = TableSource::kAdUpgrade;
    const std::string text = DataHelper::RequireTextAsset(table.path, DataHelper::kTableExtension);
    return zubgame::util::CSVSerializer::Deserialize<AdButtonConf>(text, table.File());
}

std::string AdButtonConf::ToString() const {
    return engine::Format("level = {0}, exp = {1}, bonusRatio = {2}", level, exp, bonusRatio);
}
