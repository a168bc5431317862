#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/OrderedMap.h"

/// What the tutorial and the rest of the game tell one another in "action" events.
namespace GuideAction {

inline constexpr char kLatticeInited[] = "lattice-inited";
inline constexpr char kNoMoreFields[] = "no-more-fields";
inline constexpr char kEndFieldGuide[] = "end-field-guide";
inline constexpr char kBuySoldierFree[] = "buy-soldier-free";
inline constexpr char kBuySoldier[] = "buy-soldier";
inline constexpr char kBuySoldierNoFree[] = "buy-soldier-nofree";
inline constexpr char kSelectSoldiers[] = "select-soldiers";
inline constexpr char kSoldierUpgrade[] = "soldier-upgrade";
inline constexpr char kEndUpgradeGuide[] = "end-upgrade-guide";
inline constexpr char kUpdateButtons[] = "update-buttons";
inline constexpr char kEarningsX2[] = "earningsX2";
inline constexpr char kOpenSpecialMap[] = "openSpecialMap";
inline constexpr char kOpenShop[] = "open-shop";
inline constexpr char kFreeShopEnd[] = "free-shop-end";
inline constexpr char kShopClosed[] = "shop-closed";
inline constexpr char kEndAtkX2Guide[] = "end-atkx2-guide";
inline constexpr char kAltarBuyEnd[] = "altar_buy_end";
inline constexpr char kAltarRefreshEnd[] = "altar_refresh_end";

}  // namespace GuideAction

namespace zubg_brannock::guide {

/// The data of a Msg::kGuides message: a name and a few texts.
struct GuideEvent {
    static constexpr char E_ACTION[] = "action";
    static constexpr char E_MASK_BATTLE_ARROW[] = "mask-arrow";
    static constexpr char E_MASK_BATTLE_BUTTON[] = "mask-battle-button";
    static constexpr char E_MASK_UI[] = "mask-ui";
    /// The key of an action's name, and of the button that E_MASK_UI uncovers.
    static constexpr char kNameKey[] = "name";
    /// "1" under this key undoes E_MASK_BATTLE_ARROW.
    static constexpr char kCancelKey[] = "cancel";

    explicit GuideEvent(std::string_view name) : name(name) {}
    static GuideEvent Create(std::string_view name) { return GuideEvent(name); }
    static GuideEvent CreateAction(std::string_view actionName);
    /// Sends CreateAction's event over the bus.
    static void SendAction(std::string_view actionName);

    void SetData(std::string_view key, std::string_view value);
    std::optional<std::string> GetData(std::string_view key) const;
    bool IsAction(std::string_view actionName) const { return name == E_ACTION && GetData(kNameKey) == actionName; }

    std::string name;
    engine::OrderedMap<std::string, std::string> data;

    // Nothing sends these yet.
    static constexpr char E_WHAT[] = "what";
    static constexpr char E_BUTTON_CLICK[] = "button-click";
};

}  // namespace zubg_brannock::guide

using zubg_brannock::guide::GuideEvent;
