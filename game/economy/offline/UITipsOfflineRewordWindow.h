#pragma once

#include <cstdint>

#include "game/foundation/player/RewardsInFlight.h"
#include "game/screens/common/UIRefs.h"
#include "game/services/ads/AdEvent.h"

namespace zubgame::art {

/// Offers the coins of an absence: as they are, or doubled for a video. It may appear over any other window, so it
/// brings a shade of its own instead of the shared mask.
class UITipsOfflineRewordWindow : public UIRefs {
public:
    /// A fifth of the board's coin drops for each second away, up to the price of two cards.
    static std::uint64_t CalculateReword(std::int64_t seconds);

    void Describe(Fields& fields) override;
    /// Ignored from the request for the video until the doubled coins are thrown.
    void Init(std::int64_t seconds);
    void Close();

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnCloseClick();
    void OnDoubleClick();
    void HandleAdEvent(const AdEvent& event);
    void DoubleReward();
    void CloseAndShower(RewardsInFlight::Ticket ticket);
    void ShowCoins(std::uint64_t coins);

    Ref<Button> CloseBtn, X2CoinBtn;
    Ref<Label> CoinText;
    std::uint64_t reword = 0;
    bool canClick = true;
};

}  // namespace zubgame::art
