// When a carrier comes, what its box holds, and what becomes of one that is not caught.

#include "game/battle/BattleController.h"

#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "game/board/PlayerDrapScene.h"
#include "game/economy/WeightedDraw.h"
#include "game/economy/airdrop/Air_DropItem.h"
#include "game/economy/airdrop/UIGiftBoxWindow.h"
#include "game/foundation/GameData.h"
#include "game/foundation/player/PlayerData.h"
#include "game/screens/WindowsManager.h"
#include "game/screens/home/HomeAnalytics.h"
#include "game/services/analytics/ZubAnalysis.h"

namespace zubdemo::vorn {
namespace {

// The test is "greater than", so carriers start at stage 18.
constexpr int kLastStageWithoutCarriers = 17;
constexpr int kHighestRoll = 100;
// A miss at odds of 30 makes the next check run at 40; creating a carrier resets them.
constexpr int kOddsGainedByMiss = 10;
constexpr int kFirstBoxOffers = 3;

// True until the first box has been awarded or has been shown three times. While it holds, the
// carrier brings row 0 of the award table instead of a random draw.
bool IsFirstBoxDue() {
    const PlayerData* player = PlayerData::Instance();
    return player->FirstGetBoxAward() == 0 && player->FirstBoxAwardShowTime() < kFirstBoxOffers;
}

void CountFirstBoxShowing() {
    PlayerData* player = PlayerData::Instance();
    if (player->FirstGetBoxAward() == 0)
        player->SetFirstBoxAwardShowTime(SaturatingAdd(player->FirstBoxAwardShowTime(), 1));
}

const std::vector<Air_DropAwardModel>& awardDatas() {
    return ReadTablesManager::Instance()->air_DropAwardDatas;
}

/// A full board is offered no soldiers. Null when that leaves nothing.
const Air_DropAwardModel* DrawAward() {
    const bool hasRoom = PlayerDrapScene::Instance()->HasFreeCell();
    std::vector<const Air_DropAwardModel*> currentA;
    for (const Air_DropAwardModel& row : awardDatas())
        if (hasRoom || !GiftAward::Holds(row, GiftAward::Part::Soldiers)) currentA.push_back(&row);
    // The draw returns an iterator to a pointer, and the end when nothing was drawn, which an
    // empty list also leads to. The pointer given back refers to a row inside the table's vector,
    // so it lasts only as long as that vector is unchanged.
    const auto drawn = WeightedDraw(currentA, [](const Air_DropAwardModel* row) { return row->weight; });
    return drawn == currentA.end() ? nullptr : *drawn;
}

}  // namespace

// Killing the old timer first leaves at most one check pending. It also means that a call whose
// conditions do not hold cancels the check that was waiting.
void BattleController::ScheduleAir_DropCheck() {
    ChecjAir_Drop_Tween.Kill();
    if (GameData::Instance()->gameSettings.isAir_DropAward &&
        PlayerData::Instance()->CurrUnlockGK() > kLastStageWithoutCarriers)
        ChecjAir_Drop_Tween = After(updateAir_DropTweenTime, [this] { CheckAir_DropAward(); });
}

// The carrier is only made inactive, not destroyed, so HideAir_DropObj(true) can bring the same
// one back.
void BattleController::SuspendAir_Drop() {
    ChecjAir_Drop_Tween.Kill();
    if (air_DropObject) air_DropObject->Owner()->SetActive(false);
}

void BattleController::CheckAir_DropAward() {
    if (air_DropObject) {
        // A carrier that is still here is shown again until OnGameOver has counted enough battles
        // for it. After that its award, its object and its count go together, and this check
        // brings no new one.
        if (air_DropShowedTime < maxAir_DropShowedTime) return HideAir_DropObj(true);
        ResetCurrentAir_DropAward();
        ResetAir_DropObject();
        return ResetAir_DropShowedTime();
    }
    if (awardDatas().empty()) return;
    if (Random::Range(0, kHighestRoll + 1) < air_DropAwardOdds)
        CreateAir_DropItem(IsFirstBoxDue() ? 0 : kRandomAward);
    else
        air_DropAwardOdds += kOddsGainedByMiss;
}

void BattleController::CreateAir_DropItem(int index) {
    // The odds fall back before the award is known, so a draw that finds nothing uses them up too.
    ResetAir_DropAwardOdds();
    ResetAir_DropObject();
    if (index < 0)
        CurrentAir_DropAward = DrawAward();
    else
        CurrentAir_DropAward = index < std::ssize(awardDatas()) ? &awardDatas()[index] : nullptr;
    if (CurrentAir_DropAward)
        air_DropObject = GameData::Instance()->Air_DropObject.Instantiate()->RequireComponent<Air_DropItem>();
}

// Passing true shows the carrier again, and false makes it run away and cancels the pending check.
void BattleController::HideAir_DropObj(bool isHide) {
    if (!isHide) ChecjAir_Drop_Tween.Kill();
    if (air_DropObject) isHide ? air_DropObject->Owner()->SetActive(true) : air_DropObject->RunAway();
}

void BattleController::Air_DropUsed() {
    // The visit ends before the award is looked at, so the odds and the count are reset even when
    // there is no award to show.
    EndCarrierVisit();
    if (!CurrentAir_DropAward) return Log::Error("CurrentAir_DropAward==null");

    WindowsManager::_instance()->ShowMask();
    air_DropUI = UIAir_DropItem.Instantiate(UIAir_DropParent)->RequireComponent<zubgame::art::UIGiftBoxWindow>();
    air_DropUI->SetAir_DropAwardData(*CurrentAir_DropAward);
    if (CurrentAir_DropAward->isShowAd != 1) return;
    zubg_brannock::ZubAnalysis::QM_feature_click(HomeAnalytics::kScreen, HomeAnalytics::kGiftBox);
    GiftAward::OfferOf(*CurrentAir_DropAward).Expose();
}

void BattleController::GetAir_DropAward() {
    if (air_DropUI) air_DropUI->GiveAward();
}

void BattleController::ResetAir_DropUI() {
    CountFirstBoxShowing();
    // The member is emptied before the window is destroyed, so code that runs during the
    // destruction already finds no window.
    if (const auto window = std::exchange(air_DropUI, nullptr)) window->Owner()->Destroy();
    ResetAir_DropObject();
    WindowsManager::_instance()->Mask->SetActive(false);
}

void BattleController::ClearAir_DropData() {
    // The carrier walks on behind its open window, which will count this box when it closes.
    if (!air_DropUI) CountFirstBoxShowing();
    ResetAir_DropObject();
    EndCarrierVisit();
}

void BattleController::EndCarrierVisit() {
    ResetMainCameraPhysicsRaycaster(false);
    ResetAir_DropAwardOdds();
    ResetAir_DropShowedTime();
}

void BattleController::ResetAir_DropObject() {
    if (const auto carrier = std::exchange(air_DropObject, nullptr)) carrier->Owner()->Destroy();
}

}  // namespace zubdemo::vorn
