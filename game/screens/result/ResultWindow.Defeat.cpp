/*
 * Runs the result window after a defeat. A battle that earned enough gets the video that
 * multiplies its coins; any other gets a list of consolations, coins first and then soldiers if
 * the board has room. The offers' ids count up from 1 and give both the place in currlist and the
 * item's slot, so a finished video's id is enough to grant the right one. Granting ends with the
 * same step as the button that goes on.
 */
#include "game/screens/result/ResultWindow.h"
#include "engine/core/Random.h"
#include "engine/core/Saturate.h"
#include "game/battle/maps/EnemyMapController.h"
#include "game/board/PlayerDrapScene.h"
#include "game/economy/shop/WindowDataController.h"
#include "game/foundation/GameData.h"
#include "game/foundation/player/PlayerData.h"
#include "game/screens/common/Entrances.h"
#include "game/screens/common/ItemViews.h"
#include "game/screens/common/Toolkit.h"
#include "game/screens/common/VideoOffer.h"
#include "game/screens/result/ResultAds.h"
#include "game/screens/result/ResultLoseADItem.h"
#include "game/services/analytics/ZubAnalysis.h"

using zubg_brannock::ZubAnalysis;

namespace {

constexpr int kCoinOfferId = 1;
constexpr int kOfferedLevel = 3;
constexpr float kOffersDelay = 1;
constexpr float kCounterDelay = 1.5f;
constexpr float kButtonsDelay = 2.3f;
/// By then the next field stands.
constexpr float kSoldierDelay = 0.7f;

}  // namespace

void ResultWindow::OpenResultWindowLose(Callback callback) {
    const Button* feedAnchor = Begin(false, std::move(callback));
    // Needs Begin to have run, which sets coinNum. The half is rounded down and must be exceeded:
    // if the map's coins are 101, 50 earned is too little and 51 is enough.
    const bool paidWell = EnemyMapController::Instance()->mapEnemyCoin / 2 < coinNum;
    After(kButtonsDelay, [this, paidWell] {
        Entrances::PopButton(btn_GoAhead->Owner());
        // The multiplier button appears exactly when the consolations do not.
        btn_TreeTime->Owner()->SetActive(paidWell);
    });
    paidWell ? OfferMultiplier() : InitAdBuy();
    ResultAds::ShowFeedAndFullScreen(false, feedAnchor);
}

void ResultWindow::OfferMultiplier() {
    MultiplierOffer(coinNum).Expose();
    ShowLootAfter(kOffersDelay);
    After(kCounterDelay, [this] {
        if (coinTransform->IsActive()) MoveCounterToMiddle();
    });
}

void ResultWindow::InitAdBuy() {
    After(kOffersDelay, [this] {
        // The offers come in only after the tip above them has finished its entrance.
        Entrances::PopIn(m_loseBuyTip, 0.5f, 0.3f, Ease::OutBack).OnComplete(this, [this] {
            Entrances::PopIn(resultAdBuy, 0.5f, 0.4f, Ease::OutBack);
        });
    });

    currlist = {{.id = kCoinOfferId}};
    // Soldiers need a free cell to land on. With one, the list gets ids 1, 2 and 3; without one,
    // it holds just the coins.
    if (PlayerDrapScene::Instance()->HasFreeCell())
        for (const std::string& type : GetRandomSoldier())
            currlist.push_back({.id = currlist.back().id + 1, .type = type, .level = kOfferedLevel});
    for (const ShopItemData& offer : currlist) {
        auto* view = ItemViewAt<ResultLoseADItem>(resultAdBuy, offer.id - 1);
        // Reset has hidden all items, so those without an offer this time stay hidden.
        view->Owner()->SetActive(true);
        view->SetData(offer, offer.id == kCoinOfferId);
        view->RefreshView();
    }
}

std::array<std::string, 2> ResultWindow::GetRandomSoldier() {
    const std::string_view first = Random::Pick(randomSoldier);
    // Starting equal makes the loop draw at least once. It ends only if randomSoldier holds at
    // least two different names.
    std::string_view second = first;
    while (second == first) second = Random::Pick(randomSoldier);
    return {std::string(first), std::string(second)};
}

void ResultWindow::GrantDefeatOffer(int id) {
    // An id outside the current list grants nothing and leaves the window open; past this check,
    // id - 1 is a valid index.
    if (id < 1 || id > std::ssize(currlist)) return;
    if (id == kCoinOfferId) {
        GameData::Instance()->SetGold(WindowDataController::CoinsForVideo());
    } else {
        const ShopItemData& offer = currlist[id - 1];
        PlayerDrapScene::Instance()->BuySoldierLater(offer.type, offer.level, kSoldierDelay);
        // The soldier's worth is reported as the next card's price times the offered level: at a
        // price of 100, 300.
        ZubAnalysis::QM_IOS_GetSoldier(offer.type, ZubAnalysis::kSourceAd,
                                       SaturatingMul(PlayerData::Instance()->NextCardPrice(), kOfferedLevel));
    }
    btn_GoAheadClick();
}
