#pragma once

/// The names under which analytics files a movement of coins or a rewarded video.
namespace AnalysisType {

// Why coins came or went.
inline constexpr char COINGET_FIGHT[] = "COINGET_FIGHT";
inline constexpr char COINGET_SHOP_AD[] = "COINGET_SHOP_AD";
inline constexpr char COINGET_SHOP_PURCHASE[] = "COINGET_SHOP_PURCHASE";
inline constexpr char COINGET_SHOP_GIFT[] = "COINGET_SHOP_GIFT";
inline constexpr char COINGET_ACHIEVEMENT[] = "COINGET_ACHIEVEMENT";
inline constexpr char COINCOST_GENERAL_LEVEL[] = "COINCOST_GENERAL_LEVEL";
inline constexpr char COINCOST_DRAW_CARD[] = "COINCOST_DRAW_CARD";
inline constexpr char COINCOST_GRID_UNLOCK[] = "COINCOST_GRID_UNLOCK";

// What a video was watched for.
inline constexpr char AD_DOUBLE_COIN[] = "AD_DOUBLE_COIN";
inline constexpr char AD_DOUBLE_SPEED[] = "AD_DOUBLE_SPEED";
inline constexpr char AD_CARD_REROLL[] = "AD_CARD_REROLL";
inline constexpr char AD_BUY_GRID[] = "AD_BUY_GRID";
inline constexpr char AD_SHOP_COIN[] = "AD_SHOP_COIN";
inline constexpr char AD_SHOP_SOLDIER[] = "AD_SHOP_SOLDIER";
inline constexpr char AD_RESULT_TRIPLE[] = "AD_RESULT_TRIPLE";
inline constexpr char AD_SOLDIER_UNLOCK[] = "AD_SOLDIER_UNLOCK";

// Not used yet.
inline constexpr char AD_SOLDIER_LV1[] = "AD_SOLDIER_LV1";
inline constexpr char AD_SOLDIER_LV2[] = "AD_SOLDIER_LV2";
inline constexpr char PAY_SHOP_COIN[] = "PAY_SHOP_COIN";
inline constexpr char PAY_SHOP_SOLDIER[] = "PAY_SHOP_SOLDIER";
inline constexpr char PAY_SHOP_GIFT[] = "PAY_SHOP_GIFT";

}  // namespace AnalysisType

/// The analysis types of the gift box's video, by what is in the box.
namespace BoxAnalysisType {

inline constexpr char kSoldier[] = "ad_box_soldier";
inline constexpr char kCoins[] = "ad_box_coin";
inline constexpr char kDoubleCoins[] = "ad_box_doublecoin";

}  // namespace BoxAnalysisType
