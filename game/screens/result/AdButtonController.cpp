/*
 * Works out where the player stands on the video button's levels and writes it to the labels.
 * CurrentStanding turns the saved level and experience into values that fit the configured rows,
 * and the two Init methods draw that standing in two different layouts. While the component is
 * enabled, a level or experience message redraws the button, unless the ignore flag is set; then
 * its owner has to call InitAdButton itself.
 */
#include "game/screens/result/AdButtonController.h"

#include "game/foundation/EventUtil.h"
#include "game/foundation/GameData.h"
#include "game/foundation/player/PlayerData.h"
#include "game/screens/common/Captions.h"
#include "game/screens/common/Toolkit.h"

namespace zubgame::art {

REGISTER_COMPONENT(ADDTextPanel);
REGISTER_COMPONENT(TVBtnAdditon);

void ADDTextPanel::Describe(Fields& fields) {
    REQUIRE_NAMED(fields, ADDTimesText, CoinMultipleText);
}

void TVBtnAdditon::Describe(Fields& fields) {
    REQUIRE_NAMED(fields, LVText, EnergyBar, EnergyBarText, NextLVText, MAXLVText);
}

}  // namespace zubgame::art

namespace {

struct Standing {
    int level;
    float ratio;
    /// Null at the top level.
    const AdButtonConf* next;
    /// Videos watched towards the next level.
    int exp;
};

Standing CurrentStanding() {
    const GameData* data = GameData::Instance();
    const PlayerData* player = PlayerData::Instance();
    // The lower bound is applied last, so the level is at least 1 whatever the table says. With a
    // top level of 5, a saved 9 becomes 5 and a saved 0 becomes 1.
    const int level = std::max(std::min(player->AdButtonLevel(), data->AdButtonMaxLevel()), 1);
    const AdButtonConf* row = data->GetAdButtonConf(level);
    const AdButtonConf* next = data->GetAdButtonConf(level + 1);
    // A level without a row multiplies by 1, which leaves the coins as they are. The experience is
    // held between 0 and what the next level needs, so the remainder shown to the player cannot be
    // negative; at the top level it is 0.
    return {level, row ? row->bonusRatio : 1, next, next ? std::max(std::min(player->AdButtonExp(), next->exp), 0) : 0};
}

}  // namespace

REGISTER_COMPONENT(AdButtonController);

void AdButtonController::Describe(Fields& fields) {
    REQUIRE_NAMED(fields, _textAdMulti, _effAdButtonLevelup, _adTextPanel);
    // Optional because only InitAdButton_ uses it. That method dereferences it unchecked, so it
    // may be called only on a layout that has this panel.
    fields.Optional("_adButton", _adButton);
}

void AdButtonController::OnEnabled() {
    EventUtil::Subscribe(Msg::kAdButtonUpgrade, {this, &AdButtonController::OnAdButtonLevelChanged});
    EventUtil::Subscribe(Msg::kAdButtonExp, {this, &AdButtonController::OnAdButtonExpChanged});
    // Messages sent while the component was disabled did not reach it, so the button is drawn
    // afresh here.
    InitAdButton();
}

void AdButtonController::OnDisabled() {
    EventUtil::Unsubscribe(Msg::kAdButtonUpgrade, {this, &AdButtonController::OnAdButtonLevelChanged});
    EventUtil::Unsubscribe(Msg::kAdButtonExp, {this, &AdButtonController::OnAdButtonExpChanged});
}

void AdButtonController::OnAdButtonLevelChanged(const Message& /*message*/) {
    if (!_ignoreUpgradeEvent) InitAdButton();
}

void AdButtonController::InitAdButton() {
    const auto [level, ratio, next, exp] = CurrentStanding();
    _textAdMulti->SetText(Format("x{0}", ratio));
    // At the top level there is nothing to announce: the panel is hidden and its texts keep their
    // old content.
    _adTextPanel->Owner()->SetActive(next != nullptr);
    if (!next) return;
    // Shows the videos still missing: with 5 needed and 3 watched, the text gets 2.
    _adTextPanel->ADDTimesText->SetText(Format(Translate("D_settlement"), next->exp - exp));
    _adTextPanel->CoinMultipleText->SetText(Format("<color=#1FFFF1>x{0}</color>", next->bonusRatio));
}

void AdButtonController::InitAdButton_() {
    const auto [level, ratio, next, exp] = CurrentStanding();
    _textAdMulti->SetText(Format("x{0}", ratio));
    _adButton->LVText->SetText(Captions::Level(level));
    // The bar is full at the top level, and also when the next level needs 0, which avoids a
    // division by zero. Otherwise 3 of 4 fills 0.75; the casts keep the division from being done
    // in integers.
    _adButton->EnergyBar->SetFillAmount(next && next->exp > 0 ? static_cast<float>(exp) / static_cast<float>(next->exp)
                                                              : 1);
    _adButton->EnergyBarText->SetText(next ? Format("{0}/{1}", exp, next->exp) : "");
    _adButton->MAXLVText->Owner()->SetActive(!next);
    _adButton->NextLVText->Owner()->SetActive(next != nullptr);
    if (next) _adButton->NextLVText->SetText(Format(Translate("D_AdButtonNextLevel"), next->bonusRatio));
}

void AdButtonController::PlayButtonLevelupEffect() {
    _effAdButtonLevelup->SetActive(true);
}

void AdButtonController::ResetButtonLevelupEffect() {
    _effAdButtonLevelup->SetActive(false);
}
