/*
 * Holds the table that describes each ad placement, and a getter that returns the app id as a
 * string.
 */
#include "game/services/ads/SDK_Pramater.h"

namespace SDK_Pramater {

// Keys and texts are views of constants that live as long as the program. A view of a temporary
// string must not be added here.
const engine::OrderedMap<std::string_view, std::string_view> SIGMOB_ADS = {
    {AdPlacement::kOpenCell, "观看一个广告，开启一个格子栏位"},
    {AdPlacement::kCardReroll, "观看一个广告，将购买所获得的士兵进行一次重置"},
    {AdPlacement::kDoubleCoins, "观看广告，给与5分钟的双倍金币收益BUFF"},
    {AdPlacement::kDoubleSpeed, "观看广告，下次战斗增加自身属性"},
    {AdPlacement::kVictoryMultiplier, "观看广告，将当前关卡金币收益翻3倍"},
    {AdPlacement::kUnlockSoldier, "兵种开启时，观看一个广告直接给与一队该兵种"},
    {AdPlacement::kShopDaily, "商城每日精选，每8小时从6个兵种中随机出3个兵种，观看一个视频获得1队兵"},
    {AdPlacement::kShopCoins, "商城中观看广告后，给与一定量的金币"},
    {AdPlacement::kShopSoldierRow1, "商城中观看广告后，给与一队随机1级兵种"},
    {AdPlacement::kShopSoldierRow2, "商城中观看广告后，给与一队随机1级兵种"},
    {AdPlacement::kOfflineDouble, "离线奖励翻倍"},
};

std::string GetDouyinAppid() {
    return Douyin_AppId;
}

}  // namespace SDK_Pramater
