/*
 * Shows the jade store's offers and passes the player's taps on to the store over the bus. Opening
 * sends a request, and the store's answer fills the views and starts a countdown, which sends the
 * next request when it runs out. A tap on a product sends a purchase with a callback that marks
 * the view as sold. A forced request follows a finished video, or the tutorial's refresh step. The
 * views are collected once on creation and reused for every offer.
 */
#include "game/economy/altar/UIAltarWindow.h"

#include "engine/core/Saturate.h"
#include "engine/storage/UnbiasedClock.h"
#include "engine/ui/ScrollView.h"
#include "game/economy/altar/AltarAttributeWindow.h"
#include "game/economy/altar/AltarRefs.h"
#include "game/economy/altar/JadeMessages.h"
#include "game/foundation/EventUtil.h"
#include "game/foundation/GuideEvent.h"
#include "game/foundation/Messages.h"
#include "game/foundation/player/PlayerData.h"
#include "game/foundation/util/EngineExtensions.h"
#include "game/foundation/util/ZubUtils.h"
#include "game/guide/GuideStage.h"
#include "game/screens/UIGray.h"
#include "game/screens/UIUtil.h"
#include "game/screens/common/Captions.h"
#include "game/screens/common/Toolkit.h"
#include "game/services/ads/AdController.h"
#include "game/services/ads/AdTag.h"
#include "game/services/ads/SDK_Pramater.h"
#include "game/services/analytics/UmengAnalysis.h"

using namespace zubgame::art;
using zubdemo::vorn::AdController;

namespace {

constexpr float kRequestDelay = 0.25f;

// The price label is passed in because the two kinds of holder keep it in different places.
template <class Holder>
UIAltarWindow::Product ProductOf(const Holder* holder, Label* price) {
    holder->BtnNoGridState->SetActive(false);
    holder->TextSoldOut->SetActive(false);
    return {.bind_ = holder->Owner(),
            .icon = holder->SoldierIcon,
            .name = holder->SoldierNameText,
            .price = price,
            .btn = holder->GetBtn,
            .btnBg = holder->GetBtn->Owner()->template RequireComponent<Image>(),
            .priceTag = holder->BtnJade,
            .soldOut = holder->TextSoldOut};
}

/// Gives each view its row, and hides those that are left over. `showDetail` adds what only this kind of view has.
template <class View, class Row, class ShowDetail>
void Fill(std::vector<View>& views, const OrderedMap<int, Row>& offer, const OrderedMap<int, bool>& bought,
          ShowDetail showDetail) {
    auto entry = offer.begin();
    for (View& view : views) {
        // With six views and four rows, the last two views are hidden. Rows beyond the number of
        // views are not shown.
        view.bind_->SetActive(entry != offer.end());
        if (entry == offer.end()) continue;
        const Row& row = (entry++)->second;
        view.id = row.id;
        view.price->SetText(std::to_string(row.price));
        // A row without a flag counts as not bought.
        view.SetUsable(!bought.Contains(row.id) || !*bought.Find(row.id));
        showDetail(view, row);
    }
}

}  // namespace

REGISTER_COMPONENT(UIAltarWindow);

void UIAltarWindow::Product::SetUsable(bool usable) const {
    btn->SetInteractable(usable);
    usable ? UIGray::Recovery(btnBg) : UIGray::SetUIGray(btnBg);
    priceTag->SetActive(usable);
    soldOut->SetActive(!usable);
}

void UIAltarWindow::OnCreated() {
    uIAltar = Owner()->RequireComponent<UIAltar>();
    jadeCount = uIAltar->JadeText;
    cutDownTimer = uIAltar->RefreshTimeText;
    refreshTimeBg = uIAltar->RefreshTimeBg;
    refreshBtn = uIAltar->RefreshTimeBtn;
    uIAltar->AltarCloseBtn->onClick.Connect(this, &UIAltarWindow::Close);
    refreshBtn->onClick.Connect(this, &UIAltarWindow::OnRefreshClick);
    uIAltar->OpenOverviewBtn->onClick.Connect(this, [this] {
        EngineExtensions::GetOrAddComponent<AltarAttributeWindow>(uIAltar->OpenOverviewPanel)->Open();
    });
    FindProducts();
}

// Collects the views in two passes, first filling the lists and then binding the buttons. Nothing
// may be added to or removed from the lists afterwards, as the click handlers refer to their
// elements.
void UIAltarWindow::FindProducts() {
    for (const auto* holder : Owner()->GetComponentsInChildren<UIAltarSoldierZoneItem>())
        soldierArr.push_back(
            {ProductOf(holder, holder->BtnJade->GetComponentInChildren<Label>()), holder->SoldierLevelText});
    for (const auto* holder : Owner()->GetComponentsInChildren<UIAltarAdditonZoneItem>())
        propertyArr.push_back({ProductOf(holder, holder->TextPrice), holder->SoldierAdditionText});
    // The lists are complete, so the views stay where they are.
    for (Product& product : soldierArr) BindProduct(product, JadeProductMsg::kSoldier);
    for (Product& product : propertyArr) BindProduct(product, JadeProductMsg::kProperty);
}

// The handler holds the product by reference and so reads its id at the time of the tap. This lets
// one binding serve all later offers, although Fill gives the view a new id each time.
void UIAltarWindow::BindProduct(Product& product, const char* type) {
    product.btn->onClick.Connect(this, [&product, type] {
        const Sav::Batch purchaseAndLessonTogether;
        // The store runs the callback only after a sale, so a refused purchase leaves the button
        // usable.
        EventUtil::Send(Msg::kJadeBuy, JadeProductMsg{type, product.id, [&product] { product.SetUsable(false); }});
        GuideEvent::SendAction(GuideAction::kAltarBuyEnd);
    });
}

void UIAltarWindow::OnEnabled() {
    // At once: the store answers Open's request within the same call.
    EventUtil::Subscribe(Msg::kJadeRefreshProduct, {this, &UIAltarWindow::HandleMessage}, true);
    EventUtil::Subscribe(Msg::kJadeChange, {this, &UIAltarWindow::HandleMessage});
    AdController::SubscribeAdEvent(this, &UIAltarWindow::HandleAd);
    // Changes of the jade are not received while the window is disabled, so the amount is read
    // afresh.
    ShowJade();
}

void UIAltarWindow::OnDisabled() {
    EventUtil::Unsubscribe(Msg::kJadeRefreshProduct, {this, &UIAltarWindow::HandleMessage});
    EventUtil::Unsubscribe(Msg::kJadeChange, {this, &UIAltarWindow::HandleMessage});
    AdController::UnsubscribeAdEvent(this);
}

void UIAltarWindow::Open() {
    BaseWindow::Open();
    // The window has to be active before the request goes out, because OnEnabled subscribes to the
    // answer.
    Owner()->SetActive(true);
    // False lets the store keep the present offer while its period still runs.
    EventUtil::Send(Msg::kJadeRequestProduct, false);
}

void UIAltarWindow::Close() {
    Owner()->SetActive(false);
    // On this message the store starts placing the bought soldiers on the board.
    EventUtil::Send(Msg::kJadeUiAltarClose);
    BaseWindow::Close();
}

void UIAltarWindow::HandleMessage(const Message& message) {
    if (message.type == Msg::kJadeChange) ShowJade();
    if (const auto* offer = message.As<JadeRefreshData>()) ShowOffer(*offer);
}

void UIAltarWindow::ShowJade() {
    jadeCount->SetText(Captions::Amount(static_cast<double>(PlayerData::Instance()->Jade())));
}

void UIAltarWindow::ShowOffer(const JadeRefreshData& offer) {
    // Ends the countdown of the previous offer. Otherwise two would write to the same label and
    // each would send its own request.
    StopAllRoutines();
    StartRoutine(CountDown(offer.nextRefreshTime));
    Fill(soldierArr, offer.soldierPruduct, offer.soldierStates, [](SoldierItem& view, const auto& row) {
        Captions::ShowSoldier(row.type, view.icon, view.name);
        view.level->SetText(Captions::Level(row.level));
    });
    Fill(propertyArr, offer.propertyPruduct, offer.properStates, [](PropertyItem& view, const auto& row) {
        Captions::ShowSoldier(row.soldier, view.icon, view.name);
        // The second argument is printed first: a gain_num of 15 appears as the attribute's text
        // followed by a green +15%.
        view.des->SetText(
            Format("{1}<color=#34FF00>+{0}%</color>", row.gain_num, UIUtil::GetAtrributeByType(row.gain_type)));
    });
    // Sent last, so the views already show the tutorial's offer when the guide reacts.
    if (offer.guide) EventUtil::Send(Msg::kGameEvt, GameEvt::kOpenAltarWindow);
}

Routine UIAltarWindow::CountDown(DateTime until) {
    // By the clock each time, so that a pause does not leave the display behind.
    const auto secondsLeft = [until] { return until.SecondsSince(UnbiasedClock::UtcNow()); };
    // The text is set at least once, even if `until` has already passed.
    do {
        cutDownTimer->SetText(Translate("D_NextRefreshTime") + ' ' +
                              ZubUtils::FormatTime_HH_MM_SS(SaturatingCast<int>(secondsLeft())));
        co_await Seconds{1};
    } while (secondsLeft() > 0);
    co_await Seconds{kRequestDelay};
    // By now `until` has passed, so an unforced request is enough for a new draw. The answer comes
    // back through ShowOffer, which stops this routine and starts the next countdown; nothing
    // should therefore follow this line.
    EventUtil::Send(Msg::kJadeRequestProduct, false);
}

// In the tutorial's refresh step the new offer comes without a video. At any other time the tap
// only asks for the video, and HandleAd requests the offer once it has been watched.
void UIAltarWindow::OnRefreshClick() {
    PlayerData* player = PlayerData::Instance();
    if (player->TeachAltarTime() != AltarLesson::kRefresh)
        return UIUtil::Instance()->ShowAd(AdTag::kAltarRefresh, 1, AdTag::kAltarRefresh, AdPlacement::kOfflineDouble);
    const Sav::Batch offerAndLessonTogether;
    EventUtil::Send(Msg::kJadeRequestProduct, true);
    GuideEvent::SendAction(GuideAction::kAltarRefreshEnd);
    // After a restart the guide may no longer be there to count the step.
    player->SetTeachAltarTime(AltarLesson::kDone);
}

void UIAltarWindow::HandleAd(const AdEvent& event) {
    // Ad events with other tags arrive here too. Only a completed video for this button brings new
    // offers.
    if (event.eventType != AdEventType::CompleteAndClosed || event.tag != AdTag::kAltarRefresh) return;
    UmengAnalysis::Event(AdTag::kAltarRefresh);
    EventUtil::Send(Msg::kJadeRequestProduct, true);
}

void UIAltarWindow::SetDrag(bool enable) {
    uIAltar->AltarScrollRect->SetEnabled(enable);
}

// Takes the opposite sense of SetInteractable: true locks the button.
void UIAltarWindow::DisableCloseBtn(bool disable) {
    uIAltar->AltarCloseBtn->SetInteractable(!disable);
}

void UIAltarWindow::ScrollTo(const Product& product) {
    ScrollView* list = uIAltar->AltarScrollRect;
    UIUtil::Instance()->CenterOnItem(UiRect::Of(product.bind_), list, list->Viewport(), list->Content());
}
