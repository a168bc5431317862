/*
 * Runs the rating prompt from its first question to the payment of 2000 coins. The first step's
 * yes button only swaps panels; the rating button books the reward, opens the store page and
 * settles the booking 0.6 seconds later. _rateStarted then blocks both the step change and the
 * dismissal, so the window lives until that delayed call destroys it.
 */
#include "game/screens/settings/RateTipWindow.h"

#include "device/Device.h"
#include "device/StorePage.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/foundation/player/RewardsInFlight.h"
#include "game/foundation/save/Sav.h"
#include "game/foundation/save/SaveDataEnum.h"
#include "game/screens/settings/SettingsRefs.h"

namespace {

constexpr int kRatingReward = 2000;
constexpr float kRewardDelay = 0.6f;

}  // namespace

REGISTER_COMPONENT(RateTipWindow);

void RateTipWindow::OpenRateWindow() {
    Template::Require("UI/RateTipWindow").Instantiate();
}

void RateTipWindow::OnCreated() {
    window = Owner()->RequireComponent<zubgame::art::UITipsEvaluationWindow>();
    window->YesBtn->onClick.Connect(this, [this] { ShowStep(2); });
    window->NoBtn->onClick.Connect(this, &RateTipWindow::Dismiss);
    window->CloseBtn->onClick.Connect(this, &RateTipWindow::Dismiss);
    window->EvaluationBT->onClick.Connect(this, &RateTipWindow::Rate);
    ShowStep(1);
}

void RateTipWindow::ShowStep(int step) {
    if (_rateStarted) return;
    window->Step1->SetActive(step == 1);
    window->Step2->SetActive(step == 2);
}

void RateTipWindow::Dismiss() {
    if (!_rateStarted) Owner()->Destroy();
}

void RateTipWindow::Rate() {
    // The exchange sets the flag and tests its old value at once, so a second tap registers no
    // second reward.
    if (std::exchange(_rateStarted, true)) return;
    // The store page takes the player out of the game, perhaps for good.
    const auto ticket = RewardsInFlight::Register(kRatingReward, "");
    device::Current().storePage->OpenReviewPage();
    After(kRewardDelay, [this, ticket] {
        RewardsInFlight::Settle(ticket);
        Owner()->Destroy();
        Sav::Set(SaveDataEnum::kRateTip, true);
    });
}
