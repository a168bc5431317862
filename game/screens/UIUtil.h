#pragma once

#include <string>
#include <string_view>

#include "engine/core/OrderedMap.h"
#include "engine/render/Sprite.h"
#include "game/foundation/Singleton.h"
#include "game/foundation/player/RewardsInFlight.h"

struct SpacialMapData;

/// The keys of GetSoldierSprite that are not soldier types.
namespace IconKey {
inline constexpr char kCoin[] = "coin";
inline constexpr char kJade[] = "Jade";
inline constexpr char kCard[] = "card";
inline constexpr char kCell[] = "Chequer";
inline constexpr char kMedal[] = "Button_UIHome_Medal";
}  // namespace IconKey

/// What every screen leans on: names and icons by key, the one way to start a video, and flying coins.
class UIUtil : public Singleton<UIUtil> {
public:
    static constexpr Color UIGreen{0, 1, 72 / 255.f, 1};
    static const OrderedMap<std::string_view, std::string_view> Attribute_TypeToDes;

    // An unknown soldier type counts as the sword.

    static std::string getSoldierNameByType(std::string_view type);
    static std::string GetSoldierDes(std::string_view type);
    /// In English whatever the language, for analytics.
    static std::string getSoldierNameByType2(std::string_view type);
    /// Takes a soldier type or an IconKey.
    static Sprite GetSoldierSprite(std::string_view key);
    /// Empty for an attribute without a name.
    static std::string GetAtrributeByType(std::string_view attribute);
    /// Empty when the challenge has none.
    static Sprite GetSpecialIcon(const SpacialMapData& row);
    /// A number in the green of goals and bonuses, for use inside a text.
    static std::string Highlighted(std::int64_t number);

    /// Covers and mutes the game, and asks for a rewarded video. The answer is an AdEvent with this tag.
    void ShowAd(const std::string& tag, int adId, const std::string& analysisType, const std::string& placement = {});
    void ShowFeedAd(const std::string& tag, Rect screenRect);
    void ShowFullScreenAd(const std::string& tag);

    /// Credits the coins when they have flown into the total, or sooner if the game is left.
    static void FlyCoin(int coins, std::string analysisType,
                        RewardsInFlight::Safety safety = RewardsInFlight::Safety::Memory);

    /// Scrolls until the item is in the middle of the viewport, or as near as it can get.
    void CenterOnItem(const UiRect* item, ScrollView* scrollView, const UiRect* viewport, const UiRect* content,
                      float speed = 1);
    static Vec3 GetWidgetWorldPoint(const UiRect* widget);

    /// The ad session of the last request.
    int sessionId = 0;

private:
    void OnDestroyed() override;
    static void CoverAndMute();
    static Routine ScrollTo(Ref<ScrollView> scrollView, Vec2 goal);

    RoutineHandle scrolling_;
};
