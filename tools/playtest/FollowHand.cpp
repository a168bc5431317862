#include "tools/playtest/FollowHand.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRect.h"
#include "game/board/DragLimits.h"
#include "game/board/FormGridData.h"
#include "game/board/PlayerDrapScene.h"
#include "game/guide/FingerSwapAnim.h"
#include "tools/playtest/Player.h"

namespace playtest {
namespace {

/// Long enough for the longest pass over the field, and the rest before the next.
constexpr double kLongestPass = 8;

SceneObject* ShownHand(const Player& player) {
    for (const char* name : {"trfHandOld", "trfHandTop"})
        if (player.IsActive(name)) return &player.Require(name);
    return nullptr;
}

/// The fingertip, which is at the hand's origin, as it is drawn.
Vec2 Fingertip(SceneObject& hand) {
    return UiRect::Of(&hand)->ScreenCenter();
}

/// The point of the board that a player sees under a point of the screen.
Vec3 OnTheBoard(Vec2 point) {
    const PlayerDrapScene* board = PlayerDrapScene::Existing();
    const float height = board && !board->LatticeList.empty() ? board->LatticeList.front()->Owner()->Position().y : 0;
    return DragLimits::UnderScreenPoint(point, height, *Camera::Main());
}

struct Swipe {
    Vec2 from, to;
};

/// Watches the hand through one whole pass, as a player does before copying it: where it appears, and where it was
/// last seen before it vanished.
std::optional<Swipe> WatchPass(Player& player, SceneObject& hand) {
    Vec2 lastSeen = Fingertip(hand);
    const auto vanished = [&] {
        if (!hand.IsActive()) return true;
        lastSeen = Fingertip(hand);
        return false;
    };
    if (!player.WaitFor(vanished, kLongestPass) || !player.WaitFor([&] { return hand.IsActive(); }, kLongestPass))
        return std::nullopt;
    const Vec2 from = Fingertip(hand);
    if (!player.WaitFor(vanished, kLongestPass)) return std::nullopt;
    return Swipe{from, lastSeen};
}

}  // namespace

bool IsHandShown(const Player& player) {
    return ShownHand(player) != nullptr;
}

bool FollowHand(Player& player, double seconds) {
    if (!player.WaitFor([&] { return IsHandShown(player); }, seconds)) return false;
    SceneObject* hand = ShownHand(player);
    const auto* swiping = hand->GetComponent<zubg_brannock::guide::FingerSwapAnim>();
    if (!swiping || !swiping->Source()) {
        player.Tap(Fingertip(*hand));
        return true;
    }
    const std::optional<Swipe> swipe = WatchPass(player, *hand);
    if (!swipe) return false;
    // The camera closes in on the board once a piece is picked up: the player keeps their eye on the place, not on
    // the point of the screen.
    player.Drag(swipe->from, FieldPoint{OnTheBoard(swipe->to)});
    return true;
}

}  // namespace playtest
