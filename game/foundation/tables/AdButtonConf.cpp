#include "game/foundation/tables/AdButtonConf.h"

#include "engine/core/Format.h"
#include "game/foundation/tables/CSVSerializer.h"
#include "game/foundation/tables/DataHelper.h"

std::vector<AdButtonConf> AdButtonConf::LoadTable() {
    const std::string path = "tables/AdUpgrade";
    const std::string text = DataHelper::RequireTextAsset(path, DataHelper::kTableExtension);
    return zubgame::util::CSVSerializer::Deserialize<AdButtonConf>(text, path + DataHelper::kTableExtension);
}

std::string AdButtonConf::ToString() const {
    return engine::Format("level = {0}, exp = {1}, bonusRatio = {2}", level, exp, bonusRatio);
}
