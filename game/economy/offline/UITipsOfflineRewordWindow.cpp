/*
 * Shows the reward of an absence and pays it, plain or doubled. Init works out the amount; a tap
 * on the close button promises it at once, while the other button plays a video whose completion
 * doubles the amount before promising it. Both ways end in CloseAndShower, which hides the window
 * and settles the promise when the coin shower is over. canClick is the lock between them: it is
 * down from the request for the video until the video fails or the window closes.
 */
#include "game/economy/offline/UITipsOfflineRewordWindow.h"

#include "engine/core/Saturate.h"
#include "engine/tween/Tweens.h"
#include "game/economy/offline/OffLineController.h"
#include "game/foundation/GameData.h"
#include "game/foundation/player/PlayerData.h"
#include "game/screens/common/Toolkit.h"
#include "game/screens/common/VideoOffer.h"
#include "game/services/ads/AdController.h"
#include "game/services/ads/AdTag.h"
#include "game/services/ads/SDK_Pramater.h"

using namespace zubdemo::vorn;

namespace zubgame::art {
namespace {

constexpr float kShareOfIncome = 0.2f;
constexpr std::uint64_t kMostCards = 2;
constexpr std::uint64_t kVideoFactor = 2;
constexpr float kCountUpTime = 2;
constexpr float kCloseAfterVideo = 2.4f;

VideoOffer Offer(const char* button, std::uint64_t coins) {
    return {"离线奖励面板", button, "Coin", "Coin", coins};
}

/// One write both promises the coins and ends the absence, so that a kill neither loses them nor pays them again.
RewardsInFlight::Ticket Promise(std::uint64_t coins) {
    // Lives until the return value has been made, so the new leave time and the registered coins
    // both fall inside the batch.
    const Sav::Batch together;
    OffLineController::SaveLeaveTime();
    return RewardsInFlight::RegisterDirect(coins, RewardsInFlight::Safety::Durable);
}

}  // namespace

REGISTER_COMPONENT(UITipsOfflineRewordWindow);

void UITipsOfflineRewordWindow::Describe(Fields& fields) {
    REQUIRE_NAMED(fields, CloseBtn, X2CoinBtn, CoinText);
}

// Adds up coinNum over the player's soldiers, leaving out those without a unit record. With a sum
// of 50 and 3600 seconds the income is 180000 and a fifth of it 36000; if the next card costs
// 10000, the cap of 20000 applies instead.
std::uint64_t UITipsOfflineRewordWindow::CalculateReword(std::int64_t seconds) {
    PlayerData* player = PlayerData::Instance();
    int rate = 0;
    for (const SoldierRecord& soldier : player->SoldierModels())
        if (const auto* unit = GameData::Instance()->GetUnitConf(soldier->category, soldier->level))
            rate = SaturatingAdd(rate, unit->coinNum);

    const auto income = static_cast<float>(static_cast<double>(SaturatingMul(seconds, std::int64_t{rate})));
    return std::min(kMostCards * SaturatingCast<std::uint64_t>(player->NextCardPrice()),
                    SaturatingCast<std::uint64_t>(income * kShareOfIncome));
}

void UITipsOfflineRewordWindow::OnEnabled() {
    CloseBtn->onClick.Connect(this, &UITipsOfflineRewordWindow::OnCloseClick);
    X2CoinBtn->onClick.Connect(this, &UITipsOfflineRewordWindow::OnDoubleClick);
    AdController::SubscribeAdEvent(this, &UITipsOfflineRewordWindow::HandleAdEvent);
}

void UITipsOfflineRewordWindow::OnDisabled() {
    for (Button* button : {CloseBtn, X2CoinBtn})
        if (button) button->onClick.Disconnect(this);
    AdController::UnsubscribeAdEvent(this);
}

void UITipsOfflineRewordWindow::Init(std::int64_t seconds) {
    // The controller may check again when the player returns from the video. A new amount at that
    // point would replace the one that is about to be doubled.
    if (!canClick) return;
    reword = CalculateReword(seconds);
    ShowCoins(reword);
    Offer("离线按钮", reword).Expose();
}

void UITipsOfflineRewordWindow::Close() {
    Owner()->SetActive(false);
    // The same window object serves the next absence, which must find its buttons working.
    canClick = true;
}

void UITipsOfflineRewordWindow::OnCloseClick() {
    if (canClick) CloseAndShower(Promise(reword));
}

void UITipsOfflineRewordWindow::OnDoubleClick() {
    // Taking the lock and testing it in one step makes a second tap do nothing. The amount itself
    // stays plain until the video has been completed.
    if (!std::exchange(canClick, false)) return;
    Offer("离线奖励按钮", kVideoFactor * reword)
        .Play(AdTag::kOfflineDouble, 0, AdTag::kOfflineDouble, AdPlacement::kOfflineDouble);
}

void UITipsOfflineRewordWindow::HandleAdEvent(const AdEvent& event) {
    using enum AdEventType;
    if (event.tag != AdTag::kOfflineDouble) return;
    const AdEventType type = event.eventType;
    if (type == CompleteAndClosed) DoubleReward();
    // These endings earn nothing, so the player may choose again. After a completed video the lock
    // stays down until Close.
    if (type == Closed || type == FakeClose || type == PlayError) canClick = true;
}

void UITipsOfflineRewordWindow::DoubleReward() {
    const auto plain = static_cast<double>(reword);
    reword *= kVideoFactor;
    // Counts from the plain amount to the doubled one, for example from 500 to 1000, and is done
    // 0.4 seconds before the window closes.
    Tweens::Value(this, plain, static_cast<double>(reword), kCountUpTime,
                  [this](double coins) { ShowCoins(SaturatingCast<std::uint64_t>(coins)); })
        .Eased(Ease::OutSine)
        .InRealTime();
    // Promise runs now, as the callback is created, and not after the delay. The doubled coins are
    // therefore registered before the animation plays.
    After(kCloseAfterVideo, [this, ticket = Promise(reword)] { CloseAndShower(ticket); });
}

void UITipsOfflineRewordWindow::CloseAndShower(RewardsInFlight::Ticket ticket) {
    Close();
    // The callback holds the ticket alone and nothing of the window, which is already hidden by
    // now.
    OffLineController::Instance()->ShowCollectCoins(Owner()->Position(), [ticket] { RewardsInFlight::Settle(ticket); });
}

void UITipsOfflineRewordWindow::ShowCoins(std::uint64_t coins) {
    CoinText->SetText(Format("x{0}", coins));
}

}  // namespace zubgame::art
