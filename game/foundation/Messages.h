#pragma once

/// Every message type of the bus. A type without a remark carries no data.
namespace Msg {

inline constexpr char kAchievement[] = "ACHIEVEMENT";  ///< An AchievementMsg.
inline constexpr char kAdButtonExp[] = "adb_exp";
inline constexpr char kAdButtonUpgrade[] = "adb_up";
inline constexpr char kBattleCoinChange[] = "BATTLE_COIN_CHANGE";  ///< A text of BattleCoin.
inline constexpr char kBattleTime[] = "BATTLE_TIME";               ///< Seconds, as an int.
inline constexpr char kCardLevelChange[] = "CARDLEVEL_CHANGE";
inline constexpr char kCoinChange[] = "COIN_CHANGE";
inline constexpr char kGameEvt[] = "game-evt";  ///< A text of GameEvt.
inline constexpr char kGeneralLevelChange[] = "GENERALLEVEL_CHANGE";
inline constexpr char kGkChange[] = "GK_CHANGE";
inline constexpr char kGuides[] = "guides";     ///< A GuideEvent.
inline constexpr char kJadeBuy[] = "JADE_BUY";  ///< A JadeProductMsg.
inline constexpr char kJadeChange[] = "JADE_CHANGE";
inline constexpr char kJadeRefreshProduct[] = "JADE_REFRESH_PRODUCT";  ///< A JadeRefreshData.
inline constexpr char kJadeRequestProduct[] = "JADE_REQUEST_PRODUCT";  ///< A bool: draw new offers.
inline constexpr char kJadeUiAltarClose[] = "JADE_UIALTARCLOSE";
inline constexpr char kJadeUiAltarOpen[] = "JADE_UIALTAROPEN";
inline constexpr char kLatticeChange[] = "LATTICE_CHANGE";
inline constexpr char kMainTime[] = "Main_Time";
inline constexpr char kMapMessage[] = "MAP_MESSAGE";  ///< A text for the developer panel.
inline constexpr char kPowerChange[] = "POWER_CHANGE";
inline constexpr char kRedAchievement[] = "RED_ACHIEVEMENT";
inline constexpr char kShopRed[] = "SHOP_RED";
inline constexpr char kTipMsg[] = "tipmsg";             ///< A text for the developer panel.
inline constexpr char kTipSmg[] = "tipsmg";             ///< A text: the coins do not suffice.
inline constexpr char kWindowsMask[] = "WINDOWS_MASK";  ///< A text of WindowsMask.

}  // namespace Msg

/// The steps of the battle's flow.
namespace GameEvt {

inline constexpr char kPrepare[] = "prepare";
inline constexpr char kPrepareEnd[] = "prepare-end";
inline constexpr char kStartBattle[] = "start-battle";
inline constexpr char kGeneralLevel[] = "general-level";
inline constexpr char kAttackSpeedX2[] = "attack_speedx2";
inline constexpr char kFieldCleared[] = "bf-cleared";
inline constexpr char kVictory[] = "victory";
inline constexpr char kLose[] = "lose";
inline constexpr char kOpenAltarWindow[] = "open_altar_window";

}  // namespace GameEvt

/// What the battle's coin counter is to do.
namespace BattleCoin {

inline constexpr char kChanged[] = "1";
inline constexpr char kReset[] = "0";
inline constexpr char kShow[] = "-1";

}  // namespace BattleCoin

namespace WindowsMask {

inline constexpr char kShow[] = "1";
inline constexpr char kHide[] = "0";

}  // namespace WindowsMask
