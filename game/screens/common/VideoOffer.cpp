/*
 * Reports that a video offer was shown or clicked, and requests the video in between.
 */
#include "game/screens/common/VideoOffer.h"

#include "engine/core/Saturate.h"
#include "game/screens/UIUtil.h"
#include "game/services/analytics/ZubAnalysis.h"

using zubg_brannock::ZubAnalysis;

void VideoOffer::Expose() const {
    ZubAnalysis::QM_button_expose(screen, button, rewardType, rewardName, amount);
}

void VideoOffer::Play(const std::string& tag, int adId, const std::string& analysisType,
                      const std::string& placement) const {
    UIUtil* ui = UIUtil::Instance();
    ui->ShowAd(tag, adId, analysisType, placement);
    // Follows ShowAd so that the click carries the session id as that call leaves it. Amounts
    // beyond int are reported as its maximum.
    ZubAnalysis::QM_button_click(screen, button, rewardType, rewardName, SaturatingCast<int>(amount), ui->sessionId);
}
