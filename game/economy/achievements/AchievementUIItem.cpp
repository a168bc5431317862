/*
 * Draws one achievement row from its own copy of the data and passes a tap on the collect button
 * to the controller. Whoever reuses a row must set `currdata` first and then call Init, since a
 * change to the data shows only after that.
 */
#include "game/economy/achievements/AchievementUIItem.h"

#include "game/economy/achievements/AchievementController.h"
#include "game/economy/achievements/AchievementRefs.h"
#include "game/screens/UIUtil.h"
#include "game/screens/common/Captions.h"
#include "game/screens/common/Toolkit.h"

namespace {

constexpr Color kUnderWay{1, 192 / 255.f, 58 / 255.f, 1};
constexpr float kBurstTime = 1;

}  // namespace

REGISTER_COMPONENT(AchievementUIItem);

void AchievementUIItem::OnCreated() {
    parts_ = Owner()->RequireComponent<zubgame::art::UIAchievementItem>();
    parts_->CollectBtn->onClick.Connect(this, &AchievementUIItem::OnGetBtnClick);
}

void AchievementUIItem::Init() {
    const std::int64_t goal = currdata.GetMaxProgress();
    // The divisor is at least 1, so a goal of zero cannot divide by zero. With 30 of 40 the ratio
    // is 0.75; from 40 of 40 on it is 1 or more and the bar turns green.
    const double ratio =
        static_cast<double>(currdata.progressNum) / static_cast<double>(std::max<std::int64_t>(goal, 1));
    parts_->ConditionText->SetText(Format(Translate(currdata.acDef.desc_fmt), UIUtil::Highlighted(goal)));
    parts_->ProgressText->SetText(Format("{0}/{1}", currdata.progressNum, goal));
    parts_->ProgressEnergyBar->SetFillAmount(static_cast<float>(ratio));
    parts_->ProgressEnergyBar->SetColor(ratio >= 1 ? UIUtil::UIGreen : kUnderWay);

    const bool finished = currdata.isMaxLevelAndCompleted();
    parts_->BonusCoinText->SetText(finished ? "MAX" : Captions::Amount(currdata.GetAwardGold()));
    // "MAX" is no sum of coins, so it stands alone.
    parts_->CoinIcon->Owner()->SetActive(!finished);
    parts_->CollectBtn->SetInteractable(!finished);
    parts_->CollectBtn->Owner()->SetActive(currdata.IsClaimable());
}

void AchievementUIItem::OnGetBtnClick() {
    parts_->CoinBurst->SetPosition(parts_->CollectBtn->Owner()->Position());
    parts_->CoinBurst->Restart();
    // A burst that is still running has its own timer pending, which would switch the restarted
    // burst off too early.
    burstEnd_.Kill();
    burstEnd_ = After(kBurstTime, [this] { parts_->CoinBurst->SetActive(false); });
    AchievementController::Instance()->GetReward(currdata);
}
