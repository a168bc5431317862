#include "game/services/analytics/UmengDef.h"

#include "game/services/ads/AdTag.h"
#include "game/services/analytics/AnalysisType.h"

// The shop passes its own words as analysis types: the names of its free rows, and the daily items' soldier types.
const engine::OrderedMap<std::string, std::string> UmengDef::UmengAdKey = {
    {AnalysisType::AD_RESULT_TRIPLE, "ad_triple"},
    {"购买金币", "ad_coin"},
    {"随机1级卡", "ad_card_lv1"},
    {"随机2级卡", "ad_card_lv2"},
    {AnalysisType::AD_BUY_GRID, "ad_buy_grid"},
    {AnalysisType::AD_DOUBLE_COIN, "ad_double_coin"},
    {AnalysisType::AD_SOLDIER_UNLOCK, "ad_soldier_unlock"},
    {AnalysisType::AD_DOUBLE_SPEED, "ad_double_speed"},
    {AnalysisType::AD_CARD_REROLL, "ad_reroll"},
    {"gun", "ad_gun"},
    {"bow", "ad_bow"},
    {"sword", "ad_sword"},
    {"hammer", "ad_hammer"},
    {"mage", "ad_mage"},
    {"knight", "ad_knight"},
    {AdTag::kOfflineDouble, "ad_offlineearning"},
    {AdTag::kDefeatSoldier, "ad_lost_card"},
    {AdTag::kDefeatCoins, "ad_lost_coin"},
    {BoxAnalysisType::kSoldier, "ad_box_soldier"},
    {BoxAnalysisType::kCoins, "ad_box_coin"},
    {BoxAnalysisType::kDoubleCoins, "ad_box_doublecoin"},
    {AdTag::kAltarRefresh, "altar_refresh"},
};
