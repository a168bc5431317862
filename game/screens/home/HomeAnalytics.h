#pragma once

/// What the publisher's records call the home screen and its buttons.
namespace HomeAnalytics {
inline constexpr char kScreen[] = "主界面";
inline constexpr char kShopButton[] = "商店按钮";
inline constexpr char kBuyCellButton[] = "买格子按钮";
inline constexpr char kDoubleCoinButton[] = "双倍金币按钮";
inline constexpr char kDoubleSpeedButton[] = "双倍攻速按钮";
inline constexpr char kGiftBox[] = "宝箱";
}  // namespace HomeAnalytics
