// The "+12" that rises from a fallen enemy or an earning soldier.

#include "game/battle/BattleController.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "game/battle/CacheManager.h"
#include "game/foundation/GameData.h"

namespace zubdemo::vorn {
namespace {

constexpr float kActionDelay = 1;
constexpr float kShowDelay = 0.5f;
constexpr float kRiseSeconds = 0.5f;
constexpr float kFadeSeconds = 0.4f;
// A label is on screen for 0.9 seconds, and CoinLabelWait reserves its place for that long.
constexpr float kShownSeconds = kRiseSeconds + kFadeSeconds;
constexpr float kStartScale = 0.3f;
// In canvas units.
constexpr float kStartHeight = 10;
constexpr float kHighRise = 200;
constexpr float kLowRise = 100;

// Takes a label from the pool, or makes one and adds it there. It counts as taken until
// FadeAndFree clears the flag at the end of the fade.
CacheLable* TakeLabel() {
    CacheManager* cache = CacheManager::Instance();
    SceneObject* label = cache->GetGameObj(PoolTags::kGold);
    if (!label) {
        label = GameData::Instance()->effect_AddGold.InstantiateInactive(GameData::Instance()->effect_addGold_Parent);
        label->AddComponent<CacheLable>();
        cache->AddObjToList(PoolTags::kGold, label);
    }
    auto* marker = label->RequireComponent<CacheLable>();
    marker->isLableCache = true;
    return marker;
}

void FadeAndFree(CacheLable* marker) {
    Tweens::Fade(marker->Owner()->RequireComponent<CanvasGroup>(), 0, kFadeSeconds).OnComplete(marker, [marker] {
        marker->isLableCache = false;
        marker->Owner()->SetActive(false);
    });
}

void Rise(CacheLable* marker, float height) {
    SceneObject* label = marker->Owner();
    // The full scale must be read before the label is shrunk, because it is the target of the
    // growth. A scale of 1 starts at 0.3 and ends at 1 again, so a reused label keeps its size.
    const Vec3 scale = label->LocalScale();
    label->SetActive(true);
    label->SetLocalScale(scale * kStartScale);
    Tweens::Scale(label, scale, kRiseSeconds).Eased(Ease::OutBack);
    Tweens::LocalMoveY(label, label->LocalPosition().y + height, kRiseSeconds)
        .Eased(Ease::OutExpo)
        .OnComplete(marker, [marker] { FadeAndFree(marker); });
}

/// Its coin and its text, which is narrower than the label's rectangle, in its parent's space once it has risen.
Rect RestingPlace(SceneObject* label, Vec2 resting) {
    Rect shown{};
    // Without this flag the first union would include the empty rectangle at the origin and
    // stretch towards it.
    bool first = true;
    for (SceneObject* child : label->Children()) {
        const UiRect* rect = UiRect::Of(child);
        if (!rect) continue;
        Rect part = rect->LocalRect();
        if (const Label* text = child->GetComponent<Label>()) part.width = text->TextSize().x;
        part.x += child->LocalPosition().x;
        part.y += child->LocalPosition().y;
        const Vec2 min = first ? part.Min() : glm::min(shown.Min(), part.Min());
        const Vec2 max = first ? part.Max() : glm::max(shown.Max(), part.Max());
        shown = {min.x, min.y, max.x - min.x, max.y - min.y};
        first = false;
    }
    // Children are measured in the label's own space, so the union is scaled and then moved. A
    // union from -20 to 30, at scale 0.5 and resting at 100, gives x = 90 and a width of 25.
    const Vec2 scale = label->LocalScale();
    return {resting.x + shown.x * scale.x, resting.y + shown.y * scale.y, shown.width * scale.x,
            shown.height * scale.y};
}

}  // namespace

// Finds the earliest start, at least `least` seconds away, at which no overlapping label is on
// screen, and reserves it. With now = 10, least = 0.5 and a label there from 10.5 to 11.4, the
// start moves to 11.4 and the wait is 1.4.
float BattleController::CoinLabelWait(const Rect& place, float least) {
    const double now = Time::RealNow();
    std::erase_if(restingLabels_, [now](const RestingLabel& label) { return label.until <= now; });
    double from = now + least;
    // A later start may run into a label that was already passed, so the list is walked again
    // until nothing moves. Each move goes strictly forward to the end of a listed label, so the
    // loop ends.
    for (bool moved = true; moved;) {
        moved = false;
        for (const RestingLabel& label : restingLabels_) {
            if (place.Overlaps(label.place) && from < label.until && label.from < from + kShownSeconds) {
                from = label.until;
                moved = true;
            }
        }
    }
    restingLabels_.push_back({place, from, from + kShownSeconds});
    return static_cast<float>(from - now);
}

void BattleController::PlayGoldDrop(Vec3 worldPosition, std::int64_t gold, std::function<void()> action) {
    const UiRect* area = UiRect::Of(GameData::Instance()->effect_addGold_Parent);
    const Vec2 place = area->WorldToLocal(worldPosition, Camera::Main());

    CacheLable* marker = TakeLabel();
    SceneObject* label = marker->Owner();
    // The label stays hidden through its wait, until Rise activates it. The alpha is set back
    // because the last use faded it to 0.
    label->SetActive(false);
    label->RequireComponent<CanvasGroup>()->SetAlpha(1);
    label->GetComponentInChildren<Label>()->SetText("+" + std::to_string(gold));
    label->SetLocalPosition({place.x, place.y + kStartHeight, 0});

    const float height = action ? kHighRise : kLowRise;
    if (action) After(kActionDelay, std::move(action));
    // The text must be set by now, since its width is part of the place. With an action the label
    // rests 210 units above the enemy's point, otherwise 110.
    const Rect resting = RestingPlace(label, {place.x, place.y + kStartHeight + height});
    marker->After(CoinLabelWait(resting, kShowDelay), [marker, height] { Rise(marker, height); });
}

}  // namespace zubdemo::vorn
