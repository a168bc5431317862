#include "tools/playtest/FollowHand.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRect.h"
#include "game/board/SoldierDrag.h"
#include "game/guide/FingerSwapAnim.h"
#include "tools/playtest/Player.h"

namespace playtest {
namespace {

SceneObject* ShownHand(const Player& player) {
    for (const char* name : {"trfHandOld", "trfHandTop"})
        if (player.IsActive(name)) return &player.Require(name);
    return nullptr;
}

/// A piece goes by its cell, so that the finger can follow it when the camera zooms in.
Place PlaceOf(const SceneObject& object) {
    if (const auto* piece = object.GetComponent<SoldierDrag>()) return Cell{piece->GetData()->index};
    return Vec2{Camera::Main()->WorldToScreen(object.Position())};
}

}  // namespace

bool IsHandShown(const Player& player) {
    return ShownHand(player) != nullptr;
}

bool FollowHand(Player& player, double seconds) {
    if (!player.WaitFor([&] { return IsHandShown(player); }, seconds)) return false;
    SceneObject* hand = ShownHand(player);
    const auto* swipe = hand->GetComponent<zubg_brannock::guide::FingerSwapAnim>();
    if (swipe && swipe->Source() && swipe->Target())
        player.Drag(PlaceOf(*swipe->Source()), PlaceOf(*swipe->Target()));
    else
        player.Tap(UiRect::Of(hand)->ScreenCenter());
    return true;
}

}  // namespace playtest
