/*
 * Deals one face-down card for each unlocked soldier and gives the player a soldier drawn by
 * weight. The result is settled in Draw before any tap, so whichever card is tapped shows that
 * soldier. After the tap the take button appears, and in the first round also the offer of a
 * video. A finished video leads through ReFlipCards to a second draw and tap, after which only the
 * take button returns.
 */
#include "game/economy/cards/FlipCards.h"

#include "game/board/PlayerDrapScene.h"
#include "game/economy/WeightedDraw.h"
#include "game/economy/cards/SoldierCard.h"
#include "game/foundation/player/PlayerData.h"
#include "game/screens/common/Entrances.h"
#include "game/screens/common/Toolkit.h"
#include "game/screens/common/VideoOffer.h"
#include "game/services/ads/AdController.h"
#include "game/services/ads/AdTag.h"
#include "game/services/ads/SDK_Pramater.h"
#include "game/services/analytics/ZubAnalysis.h"

using zubdemo::vorn::AdController;

namespace {

// The weights are relative: with two common soldiers and one rare one unlocked, the rare one has 6
// chances in 50.
constexpr int kCommonWeight = 22;
constexpr int kRareWeight = 6;
constexpr float kButtonsDelay = 1;
const VideoOffer kRerollOffer{"抽卡面板", "重选按钮", "RerollCard", "RerollCard"};

}  // namespace

REGISTER_COMPONENT(FlipCards);

void FlipCards::Describe(Fields& fields) {
    REQUIRE_NAMED(fields, container, soldierCard, btn_look, btn_get);
}

void FlipCards::OnCreated() {
    btn_look->onClick.Connect(
        this, [] { kRerollOffer.Play(AdTag::kCardReroll, 0, AnalysisType::AD_CARD_REROLL, AdPlacement::kCardReroll); });
    btn_get->onClick.Connect(this, &FlipCards::Close);
}

void FlipCards::OnEnabled() {
    selectCardCompleted = std::bind_front(&FlipCards::SelectCardCallback, this);
    AdController::SubscribeAdEvent(this, &FlipCards::HandleAd);
}

void FlipCards::OnDisabled() {
    AdController::UnsubscribeAdEvent(this);
    selectCardCompleted = {};
    isTwice = false;
    // The list is emptied here, so the next Open deals a full set again.
    for (SoldierCard* card : std::exchange(soldierCardList, {}))
        if (card) card->Owner()->Destroy();
}

void FlipCards::Open() {
    Owner()->SetActive(true);
    unlockedSoldierList = ReadTablesManager::Instance()->GetAllUnlockByTheLevel(PlayerData::Instance()->CurrUnlockGK());
    while (soldierCardList.size() < unlockedSoldierList.size()) {
        const Ref<SoldierCard> card = soldierCard.Instantiate(container)->RequireComponent<SoldierCard>();
        // The handler keeps the card itself, so it does not depend on the card's place in the
        // list.
        card->CardButton()->onClick.Connect(this, [this, card] { OnClickCard(card); });
        soldierCardList.push_back(card);
    }
    Draw();
    // The first soldier is bought before a card is tapped, so SelectCardCallback buys only in the
    // second round.
    PlayerDrapScene::Instance()->BuySoldier(_mainData.type, false);
}

void FlipCards::Close() {
    PlayerDrapScene::Instance()->InitLastModel();
    Owner()->SetActive(false);
    BaseWindow::Close();
}

void FlipCards::Draw() {
    btn_look->Owner()->SetActive(false);
    btn_get->Owner()->SetActive(false);
    // GetRandomSoldier uses a position in `weights` as an index into unlockedSoldierList. The
    // weights must therefore be rebuilt after a row has been erased, and before the draw.
    ResetWeight();
    _mainData = GetRandomSoldier();
}

void FlipCards::ResetWeight() {
    weights.clear();
    for (const SoldierUnlockData& row : unlockedSoldierList)
        weights.push_back(row.type == SoldierType::kMage || row.type == SoldierType::kKnight ? kRareWeight
                                                                                             : kCommonWeight);
}

SoldierUnlockData FlipCards::GetRandomSoldier() const {
    const auto drawn = WeightedDraw(weights, std::identity{});
    // When nothing can be drawn, the previous soldier stays. This happens in the second round if
    // only one soldier is unlocked, as the first tap has emptied the list.
    return drawn == weights.end() ? _mainData : unlockedSoldierList[drawn - weights.begin()];
}

void FlipCards::OnClickCard(SoldierCard* card) {
    for (SoldierCard* other : soldierCardList) other->SwitchCardButton(false);
    // Keeps the second round from drawing the same soldier again. The number of cards does not
    // change.
    std::erase_if(unlockedSoldierList, [this](const SoldierUnlockData& row) { return row.id == _mainData.id; });
    card->ShowCardFront(_mainData, true);
    selectedSoldierCard = card;
    selectCardCompleted(_mainData.type);
}

void FlipCards::SelectCardCallback(const std::string& type) {
    // At once, so that the card which the player has seen is the one in the save file.
    if (isTwice) PlayerDrapScene::Instance()->BuySoldier(type, true);
    After(kButtonsDelay, [this] {
        Entrances::PopButton(btn_get->Owner());
        // The first round finds false here, sets it and goes on to the video offer. The second
        // finds true and stops, so there is one reroll for each time the window is shown.
        if (std::exchange(isTwice, true)) return;
        Entrances::PopButton(btn_look->Owner());
        kRerollOffer.Expose();
    });
}

void FlipCards::HandleAd(const AdEvent& event) {
    if (event.eventType != AdEventType::CompleteAndClosed) return;
    if (event.tag == AdTag::kCardReroll) ReFlipCards();
    zubg_brannock::ZubAnalysis::Main_TrackAD(event.sessionId, AnalysisType::AD_CARD_REROLL,
                                             AnalysisType::AD_CARD_REROLL, 1);
}

// The video button appears only after a tap, so selectedSoldierCard has been set by now. Draw
// hides both buttons again until the next card is chosen.
void FlipCards::ReFlipCards() {
    for (SoldierCard* card : soldierCardList) card->SwitchCardButton(true);
    selectedSoldierCard->GrayCard();
    Draw();
}
