/*
 * Shows one window for two video offers, chosen by the mode passed to Open. The mode is stored
 * until the button is clicked, when it selects the offer again and serves as the ad id. Opening
 * reports the feature click and the exposure; accepting closes the window and requests the video,
 * but grants nothing here.
 */
#include "game/screens/home/DoubleClickWindow.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/screens/common/VideoOffer.h"
#include "game/screens/home/HomeAnalytics.h"
#include "game/services/ads/AdTag.h"
#include "game/services/ads/SDK_Pramater.h"
#include "game/services/analytics/AnalysisType.h"
#include "game/services/analytics/ZubAnalysis.h"

using zubg_brannock::ZubAnalysis;

namespace {

struct Offer {
    VideoOffer video;
    const char *analysisType, *placement;
};

const Offer kCoinOffer{{"双倍金币面板", HomeAnalytics::kDoubleCoinButton, "DoubleCoin", "DoubleCoin",
                        DoubleClickWindow::kDoubleCoinSeconds},
                       AnalysisType::AD_DOUBLE_COIN,
                       AdPlacement::kDoubleCoins};
// Leaves out the amount, which therefore stays at its default of 1, while the coin offer reports
// its 300 seconds.
const Offer kSpeedOffer{{"双倍攻速面板", HomeAnalytics::kDoubleSpeedButton, "DoubleSpeed", "DoubleSpeed"},
                        AnalysisType::AD_DOUBLE_SPEED,
                        AdPlacement::kDoubleSpeed};

// Any mode other than kCoins gets the speed offer.
const Offer& OfferOf(int mode) {
    return mode == DoubleClickWindow::kCoins ? kCoinOffer : kSpeedOffer;
}

}  // namespace

REGISTER_COMPONENT(DoubleClickWindow);

// The buttons are connected here and not in Open, which runs at each showing and would connect
// them again.
void DoubleClickWindow::OnFirstFrame() {
    CloseBtn = Owner()->Require<Button>("Panel/Title/CloseBtn");
    GetBtn = Owner()->Require<Button>("Panel/GetBtn");
    CloseBtn->onClick.Connect(this, &DoubleClickWindow::Close);
    GetBtn->onClick.Connect(this, &DoubleClickWindow::GetBtnClick);
}

void DoubleClickWindow::Open(int mode) {
    const Offer& offer = OfferOf(mode);
    ZubAnalysis::QM_feature_click(HomeAnalytics::kScreen, offer.video.button);
    offer.video.Expose();
    isCoinWindow = mode;
    Owner()->SetActive(true);
}

void DoubleClickWindow::Close() {
    Owner()->SetActive(false);
    BaseWindow::Close();
}

void DoubleClickWindow::GetBtnClick() {
    // Closing first takes the window away before the video is requested. It leaves `isCoinWindow`
    // as it was, so the offer can still be looked up.
    Close();
    const Offer& offer = OfferOf(isCoinWindow);
    offer.video.Play(AdTag::kDoubleOffer, isCoinWindow, offer.analysisType, offer.placement);
}
