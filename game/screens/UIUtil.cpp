/*
 * Turns keys into translated names, descriptions and sprites, and starts the ads, coin flights and
 * scrolling that screens share. The lookups are static and go through small tables: LookOf serves
 * the soldier types, kOtherSprites the remaining icons, and IconOf the special levels. The sprites
 * themselves come from lists in GameData. The ad methods share sessionId, and the coin flights are
 * entered in RewardsInFlight before they start.
 */
#include "game/screens/UIUtil.h"

#include "engine/core/Format.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"
#include "game/battle/BattleController.h"
#include "game/foundation/DataConfiger.h"
#include "game/foundation/GameData.h"
#include "game/foundation/tables/TableRecords.h"
#include "game/screens/AudioController.h"
#include "game/screens/home/MainWindow.h"
#include "game/services/ads/AdController.h"
#include "game/services/ads/SDK_Pramater.h"
#include "game/services/analytics/SoldierLabel.h"
#include "game/services/analytics/UmengAnalysis.h"
#include "game/services/analytics/UmengDef.h"

using namespace zubdemo::vorn;

namespace {

// The two terms go through Translate, while the sprite is a name to be searched for in GameData's
// soldierSprites.
struct SoldierLook {
    std::string_view type, nameTerm, descriptionTerm, sprite;
};

// The first row doubles as the fallback of LookOf, so the sword must stay on top. Terms cannot be
// built from the type: the hammer, for one, uses the Axe terms and the Hatchet icon.
constexpr SoldierLook kSoldierLooks[] = {
    {SoldierType::kSword, "D_SoldierName_Sword", "D_SoldierDes_Sword", "Icon_UIGetSoldierPanel_Sword"},
    {SoldierType::kHammer, "D_SoldierName_Axe", "D_SoldierDes_Axe", "Icon_UIGetSoldierPanel_Hatchet"},
    {SoldierType::kGun, "D_SoldierName_Spear", "D_SoldierDes_Spear", "Icon_UIGetSoldierPanel_Spear"},
    {SoldierType::kBow, "D_SoldierName_Archer", "D_SoldierDes_Archer", "Icon_UIGetSoldierPanel_Bow"},
    {SoldierType::kMage, "D_SoldierName_Mage", "D_SoldierDes_Mage", "Icon_UIGetSoldierPanel_Rod"},
    {SoldierType::kKnight, "D_SoldierName_Paladin", "D_SoldierDes_Paladin", "Icon_UIGetSoldierPanel_Horse"},
};

const OrderedMap<std::string_view, std::string_view> kOtherSprites = {
    {IconKey::kCoin, "Icon_UICommon_Gold_128"}, {IconKey::kJade, "Icon_UICommon_Jade"},
    {IconKey::kCard, "Icon_UIHome_Card"},       {IconKey::kCell, "Icon_UIHome_Chequer"},
    {IconKey::kMedal, "Button_UIHome_Medal"},
};

/// The positions in GameData::SpecialMapIcons.
enum SpecialIcon : std::size_t { kCasterIcon, kBruteIcon, kWarlockIcon, kHeroIcon, kRaidIcon, kNoIcon };

constexpr float kScrollSmoothing = 0.1f;
constexpr float kScrollSnapDistanceSquared = 2;

// Never fails: an unlisted type yields the first row, so callers need no check.
const SoldierLook& LookOf(std::string_view type) {
    const auto found = std::ranges::find(kSoldierLooks, type, &SoldierLook::type);
    return found == std::end(kSoldierLooks) ? kSoldierLooks[0] : *found;
}

// Heroes and waves are decided by the level type alone. A boss level looks only at the first entry
// of bossId: skillid 1 gives kBruteIcon, 3 gives kWarlockIcon and any other value kCasterIcon. A
// boss level without a boss id, or with one that has no data, gets kNoIcon.
SpecialIcon IconOf(const SpacialMapData& row) {
    if (row.type == SpecialLevelType::kHero) return kHeroIcon;
    if (row.type == SpecialLevelType::kWaves) return kRaidIcon;
    if (row.type != SpecialLevelType::kBoss || row.bossId.empty()) return kNoIcon;
    const SpacialBossData* boss = BattleController::GetCurrentBossData(row.bossId.front());
    if (!boss) return kNoIcon;
    return boss->skillid == 1 ? kBruteIcon : boss->skillid == 3 ? kWarlockIcon : kCasterIcon;
}

}  // namespace

REGISTER_COMPONENT(UIUtil);

const OrderedMap<std::string_view, std::string_view> UIUtil::Attribute_TypeToDes = {
    {"at", "D_AttributeName_ATT"},
    {"atspeed", "D_AttributeName_ATKSpeed"},
    {"hp", "D_AttributeName_HP"},
    {"speed", "D_AttributeName_Speed"},
};

void UIUtil::OnDestroyed() {
    Singleton::OnDestroyed();
    StopAllRoutines();
}

std::string UIUtil::getSoldierNameByType(std::string_view type) {
    return Translate(LookOf(type).nameTerm);
}

std::string UIUtil::GetSoldierDes(std::string_view type) {
    return Translate(LookOf(type).descriptionTerm);
}

// Does not go through LookOf, so the result for an unlisted type is decided by SoldierLabel.
std::string UIUtil::getSoldierNameByType2(std::string_view type) {
    return SoldierLabel(type);
}

Sprite UIUtil::GetSoldierSprite(std::string_view key) {
    const std::string_view* other = kOtherSprites.Find(key);
    const auto& sprites = GameData::Instance()->soldierSprites;
    // The other icons are tried first, because LookOf would answer a key such as "coin" with the
    // sword. An unknown key therefore still gets the sword's sprite, and the result is empty only
    // if the list holds no sprite of the chosen name.
    const auto found = std::ranges::find(sprites, other ? *other : LookOf(key).sprite, &Sprite::Name);
    return found == sprites.end() ? Sprite{} : *found;
}

std::string UIUtil::GetAtrributeByType(std::string_view attribute) {
    const std::string_view* term = Attribute_TypeToDes.Find(attribute);
    return Translate(term ? *term : "");
}

Sprite UIUtil::GetSpecialIcon(const SpacialMapData& row) {
    const auto& icons = GameData::Instance()->SpecialMapIcons;
    const SpecialIcon icon = IconOf(row);
    // The list may be shorter than the enum: with four icons, kRaidIcon (4) is out of range and
    // gives an empty sprite. kNoIcon needs its own test, since a list of six or more would have an
    // entry at its position.
    return icon != kNoIcon && icon < icons.size() ? icons[icon] : Sprite{};
}

// The result holds a colour tag, so it needs a label that reads rich text.
std::string UIUtil::Highlighted(std::int64_t number) {
    return Format("<color=#34FF00>{0}</color>", number);
}

/// The home screen undoes this when the ad is over.
void UIUtil::CoverAndMute() {
    MainWindow::Instance()->CanDoubleCoinCold = false;
    MainWindow::Instance()->ShowLoading(true);
    AudioController::Instance()->SetMute(false);
}

// The click is counted before the request, whatever becomes of the ad. An empty placement falls
// back to the first entry of the list.
void UIUtil::ShowAd(const std::string& tag, int adId, const std::string& analysisType, const std::string& placement) {
    CoverAndMute();
    UmengAnalysis::Event(UmengDef::ADS_CLICK, analysisType);
    AdController::Instance()->ShowAd(sessionId, tag, adId, analysisType,
                                     placement.empty() ? SDK_Pramater::SigmobPlacements[0] : placement);
}

// Neither covers nor mutes the game, unlike the other two kinds of ad.
void UIUtil::ShowFeedAd(const std::string& tag, Rect screenRect) {
    AdController::Instance()->ShowFeedAd(sessionId, tag, screenRect);
    UmengAnalysis::Event(UmengDef::kFeedAd);
}

void UIUtil::ShowFullScreenAd(const std::string& tag) {
    // Must come before CoverAndMute: with no ad to end, nothing would take the loading cover away
    // again.
    if (!AdController::Instance()->IsFullScreenAdLoaded()) return;
    CoverAndMute();
    AdController::Instance()->ShowFullScreenAd(sessionId, tag, 0, {}, {});
    UmengAnalysis::Event(UmengDef::kFullScreenAd);
}

void UIUtil::FlyCoin(int coins, std::string analysisType, RewardsInFlight::Safety safety) {
    // Registered before the flight starts, so the coins are on record while they are in the air.
    // The callback keeps only the ticket, which is enough to settle them.
    const auto ticket = RewardsInFlight::Register(coins, std::move(analysisType), safety);
    MainWindow::Instance()->FlyCoin(coins, [ticket] { RewardsInFlight::Settle(ticket); });
}

Vec3 UIUtil::GetWidgetWorldPoint(const UiRect* widget) {
    return widget->WorldCenter();
}

// Turns the distance between the two centres into a change of the normalized position. With
// content 1000 high and a viewport of 400, travel is 600; an item 150 above the centre gives an
// offset of -150, so a position of 0.5 becomes 0.5 + 150 / 600 = 0.75. Clamping stops items near
// an end at that end.
void UIUtil::CenterOnItem(const UiRect* item, ScrollView* scrollView, const UiRect* viewport, const UiRect* content,
                          float /*speed*/) {
    if (!item) return;
    // The positions and sizes read below are right only once pending layout changes have been
    // applied.
    Layout::ArrangeNow(content->Owner());
    // Both centres are converted into the scroll view's space, so that the canvas scale does not
    // distort the offset.
    const SceneObject* space = scrollView->Owner();
    const Vec3 offset = space->InverseTransformPoint(GetWidgetWorldPoint(viewport)) -
                        space->InverseTransformPoint(GetWidgetWorldPoint(item));
    const Vec2 travel = content->Size() - viewport->Size();
    // An axis whose content fits the viewport keeps this value, which also avoids dividing by a
    // travel of zero.
    Vec2 goal = scrollView->NormalizedPosition();
    for (int axis = 0; axis < 2; ++axis)
        if (travel[axis] > 0) goal[axis] = Clamp01(goal[axis] - offset[axis] / travel[axis]);
    // Two glides towards different goals would hold each other up for ever.
    scrolling_.Stop();
    scrolling_ = StartRoutine(ScrollTo(scrollView, goal));
}

Routine UIUtil::ScrollTo(Ref<ScrollView> scrollView, Vec2 goal) {
    while (scrollView) {
        const Vec2 next = Lerp(scrollView->NormalizedPosition(), goal, kScrollSmoothing);
        const bool arrived = LengthSquared(goal - next) < kScrollSnapDistanceSquared;
        scrollView->SetNormalizedPosition(arrived ? goal : next);
        if (arrived) break;
        co_await NextFrame{};
    }
}
