/*
 * Shows the altar in the running battle and, when its lesson is due, starts the guide for it.
 * PresentAltar makes the checks and calls StartAltarTeachMode1 only once BeginLesson has accepted
 * the lesson, so the second method can use the battle without testing for it again.
 */
#include "game/foundation/player/PlayerData.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/BattleController.h"
#include "game/board/DropEffectController.h"
#include "game/economy/altar/AltarItem.h"
#include "game/foundation/GameData.h"
#include "game/foundation/util/ZubUtils.h"
#include "game/guide/GuideController.h"
#include "game/guide/GuideEnv.h"

using zubdemo::vorn::BattleController;

void PlayerData::PresentAltar() {
    BattleController* battle = BattleController::Existing();
    if (!battle || !GameData::Instance()->IsAltarModeOpen()) return;
    battle->ShowAltarItem();
    if (!GuideController::GuidesEnabled() || TeachAltarTime() != AltarLesson::kSell) return;
    // Behind another lesson, this one waits for the next field.
    GuideController* guide = GuideController::Instance();
    // BeginLesson may also refuse; the teaching objects then stay as they are.
    if (guide->CurrentLesson() == Lesson::None && guide->BeginLesson(Lesson::Altar)) StartAltarTeachMode1();
}

void PlayerData::StartAltarTeachMode1() {
    GuideController* guide = GuideController::Instance();
    guide->MaskUIElement(nullptr);
    guide->guideEnv->altarTrachObj->SetActive(true);
    // The signs object itself is moved under the lesson's object, not a copy of it.
    SceneObject* signs = DropEffectController::Instance()->Owner();
    signs->SetParent(guide->guideEnv->altarTrachObj, Keep::Local);
    for (SceneObject* lifted :
         {BattleController::Instance()->AltarItem_->Owner(), GameData::Instance()->AltarTest.Instantiate(), signs})
        ZubUtils::ChangeLayer(lifted, GuideEnv::kLiftedLayer);
}
