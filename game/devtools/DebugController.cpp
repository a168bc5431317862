/*
 * Draws damage numbers and range circles over the battle while the developer switches allow it.
 * Initialize loads the two templates, and without them the Show methods return early. Numbers are
 * placed once and counted down by OnFrame, while circles are kept by unit id until
 * RemoveRangeCircle takes them away. UpdateRangeCircles applies changed switches to the player's
 * units during a battle.
 */
#include "game/devtools/DebugController.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRect.h"
#include "game/battle/BattleController.h"
#include "game/battle/units/Entity.h"
#include "game/devtools/DebugMarks.h"
#include "game/foundation/player/PlayerData.h"
#include "game/foundation/util/EngineExtensions.h"
#include "game/screens/home/MainWindow.h"

namespace zubgame::debug {
namespace {

/// Null unless developer mode is on.
const PlayerData::DebugData* Switches() {
    PlayerData* player = PlayerData::Instance();
    return player->DebugEnabled() ? player->CurrDebugData() : nullptr;
}

bool ShowsRangeOf(UnitCategory category, bool isGeneral) {
    // A general answers to its own switch alone; its category is then ignored.
    const auto* switches = Switches();
    return switches && (isGeneral ? switches->showGeneralAtkRng : switches->ShowUnitAtkRng(category));
}

}  // namespace

void DebugController::Initialize() {
    dmgNumOrigin = Template::Load("Debug/DamageNumber");
    rangeCircleOrigin = Template::Load("Debug/RangeCircle");
}

void DebugController::ShowDamageNumber(Vec3 position, int num) {
    const auto* switches = Switches();
    if (!switches || !switches->showDamages || !dmgNumOrigin) return;
    SceneObject* screen = MainWindow::Instance()->Owner();
    auto* number = dmgNumOrigin.Instantiate(screen)->RequireComponent<DamageNumber>();
    const Vec2 onScreen = Camera::Main()->WorldToViewport(position);
    // Viewport coordinates run from 0 to 1, so taking off a half measures from the screen's
    // centre. On a 1000 by 600 screen (0.75, 0.5) becomes (250, 0).
    UiRect::Of(number->Owner())->SetAnchoredPosition((onScreen - 0.5f) * UiRect::Of(screen)->Size());
    number->SetNum(num);
    damageNumbers.Add(number);
}

void DebugController::OnFrame() {
    // Counts down so that a removal can't make the loop skip a number.
    for (int i = damageNumbers.Count() - 1; i >= 0; --i) {
        DamageNumber* number = damageNumbers[i];
        number->countdown -= Time::Delta();
        if (number->countdown > 0) continue;
        number->Owner()->Destroy();
        damageNumbers.RemoveAt(i);
    }
}

void DebugController::ShowRangeCircle(int cid, SceneObject* target, float radius, UnitCategory category,
                                      bool isGeneral) {
    // A unit that already has a circle keeps it as it is; a new radius takes effect only after
    // RemoveRangeCircle.
    if (!ShowsRangeOf(category, isGeneral) || !rangeCircleOrigin || rangeCircles.Contains(cid)) return;
    auto* circle = EngineExtensions::GetOrAddComponent<RangeCircle>(rangeCircleOrigin.Instantiate());
    circle->SetTarget(target, radius);
    rangeCircles[cid] = circle;
}

void DebugController::RemoveRangeCircle(int cid) {
    const Ref<RangeCircle>* circle = rangeCircles.Find(cid);
    if (!circle) return;
    if (*circle) (*circle)->Owner()->DestroyNow();
    // The entry goes even if its circle is already destroyed, as a leftover id would keep
    // ShowRangeCircle from drawing a new one.
    rangeCircles.Remove(cid);
}

void DebugController::UpdateRangeCircles() {
    auto* battle = zubdemo::vorn::BattleController::Instance();
    if (!Switches() || !battle->battleStarted) return;
    for (zubdemo::vorn::Entity* unit : battle->players)
        ShowsRangeOf(unit->unitCat, unit->isGeneral) ? unit->ShowRangeCircle() : RemoveRangeCircle(unit->entityId);
}

}  // namespace zubgame::debug
