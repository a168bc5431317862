/*
 * Shows a soldier type as newly unlocked and, if the board has a free cell, offers one soldier for
 * a video. Open stores the row in curdata, and both the offer's label and the purchase read the
 * type from there. The look button starts the video, and its completed event buys the soldier and
 * closes the window. The window subscribes to ad events in OnEnabled and drops them in OnDisabled.
 */
#include "game/screens/SoldierUnlockWindow.h"

#include "game/board/PlayerDrapScene.h"
#include "game/foundation/player/PlayerData.h"
#include "game/screens/UIUtil.h"
#include "game/screens/common/Captions.h"
#include "game/screens/common/Toolkit.h"
#include "game/screens/common/VideoOffer.h"
#include "game/services/ads/AdController.h"
#include "game/services/ads/AdTag.h"
#include "game/services/ads/SDK_Pramater.h"
#include "game/services/analytics/ZubAnalysis.h"

using zubdemo::vorn::AdController;

REGISTER_COMPONENT(SoldierUnlockWindow);

void SoldierUnlockWindow::Describe(Fields& fields) {
    REQUIRE_NAMED(fields, soldierIcon, soldierName, des, btn_Look, closeBtn);
}

void SoldierUnlockWindow::OnCreated() {
    closeBtn->onClick.Connect(this, &SoldierUnlockWindow::Close);
    btn_Look->onClick.Connect(this, [this] {
        Offer().Play(AdTag::kUnlockSoldier, 0, AnalysisType::AD_SOLDIER_UNLOCK, AdPlacement::kUnlockSoldier);
    });
}

void SoldierUnlockWindow::OnEnabled() {
    AdController::SubscribeAdEvent(this, &SoldierUnlockWindow::HandleAd);
}

void SoldierUnlockWindow::OnDisabled() {
    AdController::UnsubscribeAdEvent(this);
}

// Built anew on each call, so the exposure and the click both carry the name of the type now in
// curdata.
VideoOffer SoldierUnlockWindow::Offer() const {
    return {"兵种解锁面板", "兵种解锁按钮", "Soldier", UIUtil::getSoldierNameByType2(curdata.type)};
}

void SoldierUnlockWindow::Open(const SoldierUnlockData& data) {
    Owner()->SetActive(true);
    PlayerData* player = PlayerData::Instance();
    // The count check keeps a type that is shown again from entering the list twice.
    if (std::ranges::count(player->CurrUnlockSoldiers(), data.type) == 0) player->SetUnlockSoldierList(data.type);
    curdata = data;
    // Not the row's own name, which is in the language that the game was started in.
    Captions::ShowSoldier(data.type, soldierIcon, soldierName);
    des->SetText(UIUtil::GetSoldierDes(data.type));

    // The window opens while the field is being prepared: the board knows its free cells only after that.
    btn_Look->Owner()->SetActive(false);
    After(0, [this] {
        // With a full board the button stays hidden and no exposure is sent.
        if (!PlayerDrapScene::Instance()->HasFreeCell()) return;
        btn_Look->Owner()->SetActive(true);
        Offer().Expose();
    });
}

void SoldierUnlockWindow::Close() {
    Owner()->SetActive(false);
    BaseWindow::Close();
}

void SoldierUnlockWindow::HandleAd(const AdEvent& event) {
    // The subscription names no tag, so both the outcome and the tag must match before a soldier
    // is given.
    if (event.eventType != AdEventType::CompleteAndClosed || event.tag != AdTag::kUnlockSoldier) return;
    PlayerDrapScene::Instance()->BuySoldierSoldierUnlock(curdata.type, 1);
    Close();
    zubg_brannock::ZubAnalysis::Main_TrackAD(event.sessionId, AnalysisType::AD_SOLDIER_UNLOCK,
                                             AnalysisType::AD_SOLDIER_UNLOCK, 1);
}
