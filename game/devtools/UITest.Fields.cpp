/*
 * Ties the developer panel's inputs and toggles to the values behind them, in both directions.
 * BindFields and BindSwitches carry the player's edits into the debug record, PlayerData and
 * GameData, and RefreshContent writes the current values back into the controls. Edits count only
 * in developer mode, which is tested anew at each edit. The range toggles share one handler that
 * tells them apart by object name.
 */
#include "game/devtools/UITest.h"
#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "game/devtools/DebugController.h"
#include "game/foundation/GameData.h"

namespace {

// In seconds, and itself not allowed: BindFields accepts delays from 0 up to just below it.
constexpr float kLongestArrowDelay = 3;

/// By the toggle's name. The one that is not listed, "ToggleAtkRangeGeneral", is the generals'.
const OrderedMap<std::string_view, UnitCategory> kRangeToggles = {
    {"ToggleAtkRangeSword", UnitCategory::SwordMan}, {"ToggleAtkRangeAxe", UnitCategory::Axe},
    {"ToggleAtkRangeSpear", UnitCategory::Spearman}, {"ToggleAtkRangeArcher", UnitCategory::Archer},
    {"ToggleAtkRangeMage", UnitCategory::Mage},      {"ToggleAtkRangeKnight", UnitCategory::Paladin},
};

/// Null unless developer mode is on.
PlayerData::DebugData* Options() {
    PlayerData* player = PlayerData::Instance();
    return player->DebugEnabled() ? player->CurrDebugData() : nullptr;
}

template <class Number>
void ShowNumber(InputField* field, Number number) {
    field->SetText(Format("{0}", number));
}

}  // namespace

// The attackRangeToggles list is not among these: OnCreated puts it together from the seven
// toggleAtkRng fields.
void UITest::Describe(Fields& fields) {
    fields.Required("EditerUI", EditerUI);
    fields.Required("text_MapMessageShow", text_MapMessageShow);
    fields.Required("showTxt", showTxt);
    fields.Required("powerText", powerText);
    fields.Required("inputLevel", inputLevel);
    fields.Required("inputUnitMargin", inputUnitMargin);
    fields.Required("woInput", woInput);
    fields.Required("inputGold", inputGold);
    fields.Required("inputJade", inputJade);
    fields.Required("inputGeneralLevel", inputGeneralLevel);
    fields.Required("arrowDelaytime", arrowDelaytime);
    fields.Required("arrowAttrPowerup", arrowAttrPowerup);
    fields.Required("arrowAngles", arrowAngles);
    fields.Required("typedrop", typedrop);
    fields.Required("leveldrop", leveldrop);
    fields.Required("toggle", toggle);
    fields.Required("toggleDamageNums", toggleDamageNums);
    fields.Required("toggleMapReview", toggleMapReview);
    fields.Required("toggleAttackRange", toggleAttackRange);
    fields.Required("toggleDamageRadius", toggleDamageRadius);
    fields.Required("toggleFps", toggleFps);
    fields.Required("toggleShopBuff", toggleShopBuff);
    fields.Required("togPowerupHp", togPowerupHp);
    fields.Required("togPowerupSpeed", togPowerupSpeed);
    fields.Required("togPowerupDamge", togPowerupDamge);
    fields.Required("toggleAtkRngSword", toggleAtkRngSword);
    fields.Required("toggleAtkRngAxe", toggleAtkRngAxe);
    fields.Required("toggleAtkRngSpear", toggleAtkRngSpear);
    fields.Required("toggleAtkRngArcher", toggleAtkRngArcher);
    fields.Required("toggleAtkRngMage", toggleAtkRngMage);
    fields.Required("toggleAtkRngKnight", toggleAtkRngKnight);
    fields.Required("toggleAtkRngGeneral", toggleAtkRngGeneral);
}

// Connects a field so that `apply` runs only for text that parses, and only in developer mode. The
// callbacks in BindFields rely on the second test when they use Options() without checking it for
// null.
template <class Number>
void UITest::BindNumber(InputField* field, std::function<void(Number)> apply) {
    field->onEndEdit.Connect(this, [apply = std::move(apply)](const std::string& text) {
        if (const auto number = ParseNumber<Number>(text); number && Options()) apply(*number);
    });
}

void UITest::BindFields() {
    BindNumber<double>(inputLevel, [](double stage) {
        // Parsed as a double and checked before the cast, because converting a value outside the
        // range of int is undefined. 12.7 becomes stage 12, while 0.5 is ignored.
        if (stage < 1 || stage > std::numeric_limits<int>::max()) return;
        Options()->nextStage = static_cast<int>(stage);
        // The unlocked stage moves along with nextStage, so the two agree after an edit.
        PlayerData::Instance()->SetCurrUnlockGK(Options()->nextStage);
    });
    BindNumber<float>(inputUnitMargin, [](float seconds) {
        // Zero and negative values are dropped, and the record keeps its earlier margin.
        if (seconds > 0) Options()->shockMargin = seconds;
    });
    BindNumber<std::uint64_t>(inputGold, [](std::uint64_t coins) { PlayerData::Instance()->SetCoin(coins); });
    BindNumber<std::uint64_t>(inputJade, [](std::uint64_t jade) { PlayerData::Instance()->SetJade(jade); });
    BindNumber<int>(inputGeneralLevel, [](int generalLevel) {
        // Only a level that has a row in the general's table is taken over.
        if (ReadTablesManager::Instance()->GetGeneralData(generalLevel))
            PlayerData::Instance()->SetCurrGeneralLevel(generalLevel);
    });
    // The count of angle fields also indexes the power-up fields and both GameData arrays, so none
    // of those may be shorter. These values live in GameData and not in the debug record.
    for (std::size_t i = 0; i < arrowAngles.size(); ++i) {
        BindNumber<float>(arrowAttrPowerup[i], [i](float factor) {
            if (factor > 0) GameData::Instance()->BATTLE_POWERUP[i] = factor;
        });
        BindNumber<float>(arrowAngles[i], [i](float degrees) {
            if (degrees > 0) GameData::Instance()->ARROW_ANGLE_LEVELS[i] = degrees;
        });
    }
    BindNumber<float>(arrowDelaytime, [](float seconds) {
        if (seconds >= 0 && seconds < kLongestArrowDelay) Options()->arrowAnimDelay = seconds;
    });
}

// The member pointer lets one function serve all the plain switches. The record is fetched again
// at each change, so none is held after developer mode goes off.
void UITest::BindSwitch(Toggle* control, bool DebugData::*option) {
    control->onChanged.Connect(this, [option](bool on) {
        if (DebugData* options = Options()) options->*option = on;
    });
    // Shows the stored state once at the start. Should SetOn report a change, the handler would
    // only write back the same value. Outside developer mode the toggle stays as it was.
    if (const DebugData* options = Options()) control->SetOn(options->*option);
}

void UITest::BindSwitches() {
    BindSwitch(toggle, &DebugData::goNextStage);
    BindSwitch(toggleDamageNums, &DebugData::showDamages);
    BindSwitch(toggleMapReview, &DebugData::reviewMapOnebyone);
    BindSwitch(toggleAttackRange, &DebugData::showAttackRange);
    BindSwitch(toggleDamageRadius, &DebugData::showDamageRange);
    BindSwitch(toggleShopBuff, &DebugData::enableShopBuff);
    BindSwitch(togPowerupSpeed, &DebugData::arrowPowerupSpeed);
    BindSwitch(togPowerupHp, &DebugData::arrowPowerupHp);
    BindSwitch(togPowerupDamge, &DebugData::arrowPowerupDamage);
    // Each handler captures its own toggle, since OnRangeToggle needs the object's name to know
    // which category was switched.
    for (const Ref<Toggle> control : attackRangeToggles)
        control->onChanged.Connect(this, [this, control](bool) { OnRangeToggle(control); });
}

void UITest::OnRangeToggle(const Toggle* control) {
    DebugData* options = Options();
    if (!options) return;
    // A name missing from the table counts as the generals' toggle, so renaming a category's
    // toggle would make it switch the generals instead.
    if (const UnitCategory* category = kRangeToggles.Find(control->Owner()->Name()))
        options->SetShowUnitAtkRng(*category, control->IsOn());
    else
        options->showGeneralAtkRng = control->IsOn();
    // Circles already on the field have to follow the switch now, as the units are not looked at
    // again by the toggle.
    DebugController::Instance()->UpdateRangeCircles();
}

/// The plain switches need no refresh: nothing but their toggles changes them.
void UITest::RefreshContent() {
    // Reads PlayerData directly, not through Options, so coins, jade and general level are shown
    // outside developer mode too.
    PlayerData* player = PlayerData::Instance();
    ShowNumber(inputGold, player->Coin());
    ShowNumber(inputJade, player->Jade());
    ShowNumber(inputGeneralLevel, player->CurrGeneralLevel());
    for (std::size_t i = 0; i < arrowAngles.size(); ++i) {
        ShowNumber(arrowAttrPowerup[i], GameData::Instance()->BATTLE_POWERUP[i]);
        ShowNumber(arrowAngles[i], GameData::Instance()->ARROW_ANGLE_LEVELS[i]);
    }
    const DebugData* record = player->CurrDebugData();
    if (!record) return;
    // The stage is the one number tied to the enabled flag; the delay and the margin are shown
    // whenever there is a record.
    if (record->enabled) ShowNumber(inputLevel, record->nextStage);
    ShowNumber(arrowDelaytime, record->arrowAnimDelay);
    ShowNumber(inputUnitMargin, record->shockMargin);
    for (Toggle* control : attackRangeToggles) {
        const UnitCategory* category = kRangeToggles.Find(control->Owner()->Name());
        // Uses the same lookup as OnRangeToggle, so both agree on which option a toggle stands
        // for.
        control->SetOn(category ? record->ShowUnitAtkRng(*category) : record->showGeneralAtkRng);
    }
}
