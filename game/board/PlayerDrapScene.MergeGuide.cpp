/*
 * Leads the player through a merge: it finds two pieces that fit, lifts them to another layer,
 * lets touches through the interface and shows a pointing hand after a delay. A non-empty
 * guideSoldiers marks the lesson as running. Picking up a piece stops the hand, and the end of the
 * touch schedules it again, until the closing message undoes it all.
 */
#include "game/board/PlayerDrapScene.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "game/board/SoldierDrag.h"
#include "game/foundation/EventUtil.h"
#include "game/foundation/GuideEvent.h"
#include "game/foundation/util/ZubUtils.h"
#include "game/guide/GuideController.h"
#include "game/guide/GuideEnv.h"

namespace {

constexpr float kFirstHandDelay = 1.8f;
constexpr float kHandReturnDelay = 2.4f;
constexpr char kPieceLayer[] = "soldier";

}  // namespace

void PlayerDrapScene::HandleGuideMessage(const Message& message) {
    const GuideEvent* event = message.As<GuideEvent>();
    if (event && event->IsAction(GuideAction::kSelectSoldiers)) InitUpgradeGuide();
    if (event && event->IsAction(GuideAction::kEndUpgradeGuide)) EndUpgradeGuide();
}

void PlayerDrapScene::InitUpgradeGuide() {
    if (UpgradeGuideStarted()) return Log::Info("InitUpgradeGuide abort: started");
    for (SoldierDrag* piece : soldierDragList) {
        auto pair = GetUpgradableTargets(piece);
        // The list holds the piece itself first, so a size of 1 means that it has no partner.
        if (pair.size() < 2) continue;
        pair.resize(2);
        guideSoldiers = std::move(pair);
        for (SoldierDrag* lifted : guideSoldiers) ZubUtils::ChangeLayer(lifted->Owner(), GuideEnv::kLiftedLayer);
        ignoreUIBlock = true;
        return ShowHandAfter(kFirstHandDelay);
    }
    Log::Warning("More soldiers required.");
}

void PlayerDrapScene::ShowHandAfter(float delay) {
    // Drops a hand that is still waiting, so that no more than one is pending.
    guideHandDelayTimer.Kill();
    guideHandDelayTimer = After(delay, [this] {
        // Either piece may have been merged away or sold during the delay.
        if (!guideSoldiers[0] || !guideSoldiers[1]) return;
        GuideController::Instance()->StartUpgradeFingers(guideSoldiers[0]->Owner(), guideSoldiers[1]->Owner());
        UpgradeHandShow = true;
    });
}

void PlayerDrapScene::StopGuideHand() {
    if (!UpgradeHandShow && !guideHandDelayTimer) return;
    guideHandDelayTimer.Kill();
    GuideController::Instance()->StopUpgradeFingers();
}

void PlayerDrapScene::OnPointerUp() {
    Log::Info("OnPointerUp_");
    if (UpgradeGuideStarted()) ShowHandAfter(kHandReturnDelay);
}

void PlayerDrapScene::EndUpgradeGuide() {
    ignoreUIBlock = false;
    for (SoldierDrag* piece : soldierDragList) ZubUtils::ChangeLayer(piece->Owner(), kPieceLayer);
    Camera::Main()->layers.Add(Layers::Named(kPieceLayer));
    // Has to run before the list is cleared, since a timer left pending would index an empty
    // guideSoldiers.
    StopGuideHand();
    UpgradeHandShow = false;
    guideSoldiers.clear();
}
