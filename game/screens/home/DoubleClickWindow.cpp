#include "game/screens/home/DoubleClickWindow.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/screens/UIUtil.h"
#include "game/screens/home/HomeAnalytics.h"
#include "game/services/ads/AdTag.h"
#include "game/services/ads/SDK_Pramater.h"
#include "game/services/analytics/AnalysisType.h"
#include "game/services/analytics/ZubAnalysis.h"

using zubg_brannock::ZubAnalysis;

namespace {

struct Offer {
    const char *analysisType, *placement, *panel, *button, *reward;
    int amount;
};

constexpr Offer kCoinOffer{AnalysisType::AD_DOUBLE_COIN, AdPlacement::kDoubleCoins, "双倍金币面板", HomeAnalytics::kDoubleCoinButton, "DoubleCoin", DoubleClickWindow::kDoubleCoinSeconds};
constexpr Offer kSpeedOffer{AnalysisType::AD_DOUBLE_SPEED, AdPlacement::kDoubleSpeed, "双倍攻速面板", HomeAnalytics::kDoubleSpeedButton, "DoubleSpeed", 1};

const Offer& OfferOf(int mode) { return mode == DoubleClickWindow::kCoins ? kCoinOffer : kSpeedOffer; }

}  // namespace

REGISTER_COMPONENT(DoubleClickWindow);

void DoubleClickWindow::OnFirstFrame() {
    CloseBtn = Owner()->Require<Button>("Panel/Title/CloseBtn");
    GetBtn = Owner()->Require<Button>("Panel/GetBtn");
    CloseBtn->onClick.Connect(this, &DoubleClickWindow::Close);
    GetBtn->onClick.Connect(this, &DoubleClickWindow::GetBtnClick);
}

void DoubleClickWindow::Open(int mode) {
    const Offer& offer = OfferOf(mode);
    ZubAnalysis::QM_feature_click(HomeAnalytics::kScreen, offer.button);
    ZubAnalysis::QM_button_expose(offer.panel, offer.button, offer.reward, offer.reward, offer.amount);
    isCoinWindow = mode;
    Owner()->SetActive(true);
}

void DoubleClickWindow::Close() {
    Owner()->SetActive(false);
    BaseWindow::Close();
}

void DoubleClickWindow::GetBtnClick() {
    Close();
    const Offer& offer = OfferOf(isCoinWindow);
    UIUtil* ui = UIUtil::Instance();
    ui->ShowAd(AdTag::kDoubleOffer, isCoinWindow, offer.analysisType, offer.placement);
    ZubAnalysis::QM_button_click(offer.panel, offer.button, offer.reward, offer.reward, offer.amount, ui->sessionId);
}
