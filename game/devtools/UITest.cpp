/*
 * Drives the developer panel: it shows game messages, and its buttons act on the battle, the
 * board, the save and the clock. OnCreated gathers the references, OnEnabled subscribes to
 * messages and refreshes the values, and OnFirstFrame connects the controls. Messages pass through
 * HandleMessage to the stage field, the map text or a tip that hides itself. The general and
 * soldier buttons only hide and show existing objects.
 */
#include "game/devtools/UITest.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "game/battle/BattleController.h"
#include "game/battle/units/Entity.h"
#include "game/board/PlayerDrapScene.h"
#include "game/devtools/MapCheckController.h"
#include "game/foundation/EventUtil.h"
#include "game/foundation/GameData.h"
#include "game/foundation/util/AppUtil.h"

using zubdemo::vorn::BattleController;
using zubdemo::vorn::Entity;

namespace {

constexpr float kMessageTime = 3;
// OnEnabled and OnDisabled both go through this list, so a type added here is subscribed and
// unsubscribed alike.
constexpr const char* kMessageTypes[] = {Msg::kGkChange, Msg::kTipMsg, Msg::kBattleTime, Msg::kMapMessage};
constexpr char kPlayerGeneral[] = "PlayerGeneral(Clone)";
constexpr char kEnemyGeneral[] = "EnemyGeneral(Clone)";
// The counter gets this name when it is made and is found by it later, so the panel needs no
// reference to it.
constexpr char kFrameRateCounter[] = "[FrameRate]";

void Flip(SceneObject* object) {
    // A null object is passed over, so a button does nothing when its general or soldiers can't be
    // found.
    if (object) object->SetActive(!object->IsActive());
}

const std::string& Choice(const Dropdown* dropdown) {
    // The dropdown's value is the index of the chosen entry.
    return dropdown->Options()[dropdown->Value()];
}

}  // namespace

REGISTER_COMPONENT(UITest);

void UITest::OnCreated() {
    // RefreshContent and BindSwitches loop over this list, so it has to be filled before either of
    // them runs.
    attackRangeToggles = {toggleAtkRngSword, toggleAtkRngAxe,    toggleAtkRngSpear,  toggleAtkRngArcher,
                          toggleAtkRngMage,  toggleAtkRngKnight, toggleAtkRngGeneral};
    DRSoldier = BattleController::Instance()->EnemyParent;
    WOSoldier = GameData::Instance()->SoldiersPrefabParent;
    showTxt->Owner()->SetActive(false);
}

void UITest::OnEnabled() {
    for (const char* messageType : kMessageTypes) EventUtil::Subscribe(messageType, {this, &UITest::HandleMessage});
    RefreshContent();
}

void UITest::OnDisabled() {
    for (const char* messageType : kMessageTypes) EventUtil::Unsubscribe(messageType, {this, &UITest::HandleMessage});
}

/// Closing the panel must not leave the game standing still, with no button to start it again.
void UITest::OnDestroyed() {
    if (inspectStarted) Time::SetScale(1);
}

void UITest::OnFirstFrame() {
    BindFields();
    BindSwitches();
    BindButtons();
}

void UITest::BindButtons() {
    const auto clickOf = [this](std::string_view name) -> Signal<>& {
        // Inactive objects are searched as well, because a button may sit in a part of the panel
        // that is hidden at this moment.
        SceneObject* button = Owner()->FindInTree(name, Search::IncludeInactive);
        return (button ? button : Owner()->Require(name))->RequireComponent<Button>()->onClick;
    };
    clickOf("ShowPanelBtn").Connect(this, &UITest::ShowEditerUI);
    clickOf("HidePanelBtn").Connect(this, &UITest::OnClickShowOrHide);
    clickOf("QuickEndBtn").Connect(this, &UITest::OnClickQuickEnd);
    clickOf("QuickDefeatBtn").Connect(this, &UITest::OnClickQuickDefeat);
    clickOf("MapValidateBtn").Connect(this, &UITest::onClickMapValidate);
    clickOf("InspectBtn").Connect(this, &UITest::onClickInspect);
    clickOf("ResetSavBtn").Connect(this, &UITest::onClickResetSav);
    clickOf("EnterAltarBtn").Connect(this, &UITest::OnClickEnterUIAltar);
    clickOf("BuySoldierBtn").Connect(this, &UITest::OnDropChange);
    clickOf("EnemyGeneralBtn").Connect(this, [this] { ShowZJ(true); });
    clickOf("PlayerGeneralBtn").Connect(this, [this] { ShowZJ(false); });
    clickOf("EnemySoldiersBtn").Connect(this, [this] { ShowSoldier(true); });
    clickOf("PlayerSoldiersBtn").Connect(this, [this] { ShowSoldier(false); });
    toggleFps->onChanged.Connect(this, [this](bool) { OnToggleFPS(); });
    for (Dropdown* dropdown : {typedrop, leveldrop})
        dropdown->onChanged.Connect(this, [this](int) { OnDropChangePower(); });
}

void UITest::HandleMessage(const Message& message) {
    // A stage change is handled first and its payload is not read; the number comes from
    // PlayerData. Of the other messages a whole number becomes a tip, and a text becomes a tip or
    // the map text. Any other payload is ignored.
    if (message.type == Msg::kGkChange)
        return inputLevel->SetText(std::to_string(PlayerData::Instance()->CurrUnlockGK()));
    if (const int* seconds = message.As<int>()) return show(std::to_string(*seconds));
    if (const auto* text = message.As<std::string>())
        message.type == Msg::kMapMessage ? SetMapMessage(*text) : show(*text);
}

void UITest::SetMapMessage(std::string text) {
    text_MapMessageShow->SetText(std::move(text));
}

void UITest::show(std::string text) {
    showTxt->SetText(std::move(text));
    showTxt->Owner()->SetActive(true);
    // Ends the earlier wait, so each tip gets its full 3 seconds. With a second tip after 2
    // seconds, the first wait would otherwise hide it 1 second later.
    corShowtipMsg.Stop();
    corShowtipMsg = StartRoutine(HideMessageLater());
}

Routine UITest::HideMessageLater() {
    co_await Seconds{kMessageTime};
    showTxt->Owner()->SetActive(false);
}

void UITest::OnClickQuickEnd() {
    BattleController::Instance()->QuickEnd();
}

void UITest::OnClickQuickDefeat() {
    BattleController::Instance()->QuickDefeat();
}

void UITest::OnClickShowOrHide() {
    Flip(EditerUI);
}

void UITest::ShowEditerUI() {
    // This flips the panel like the hide button does, so pressing it while the panel is open
    // closes it.
    OnClickShowOrHide();
    RefreshContent();
}

void UITest::onClickMapValidate() {
    MapCheckController::CheckMaps();
}

void UITest::onClickInspect() {
    inspectStarted = !inspectStarted;
    // A scale of 0 stops game time until the next press; OnDestroyed sets it back if the panel
    // goes first.
    Time::SetScale(inspectStarted ? 0 : 1);
}

void UITest::onClickResetSav() {
    // As a routine, so that the click returns before the save is wiped.
    StartRoutine(WipeSaveAndQuit());
}

Routine UITest::WipeSaveAndQuit() {
    // The rest of this step may still read the record.
    co_await EndOfFrame{};
    Sav::Clear();
    Sav::DeleteFile();
    zubgame::utils::AppUtil::Terminate();
}

void UITest::OnToggleFPS() {
    SceneObject* counter = Scene::Find(kFrameRateCounter);
    // Made only if none is there, so switching on twice can't stack two counters.
    if (toggleFps->IsOn() && !counter) Template::Require("Debug/FrameRate").Instantiate()->SetName(kFrameRateCounter);
    if (!toggleFps->IsOn() && counter) counter->DestroyNow();
}

void UITest::OnClickEnterUIAltar() {
    EventUtil::Send(Msg::kJadeUiAltarOpen);
}

bool UITest::IsSoldierChosen() const {
    // Entry 0 of both dropdowns stands for no choice. The level's index is used as the level
    // itself, so the entry at index 3 has to be level 3.
    return typedrop->Value() != 0 && leveldrop->Value() != 0;
}

void UITest::OnDropChange() {
    if (!IsSoldierChosen()) return show("选择选项然后买买买");
    PlayerDrapScene::Instance()->BuySoldier(Choice(typedrop), leveldrop->Value());
}

void UITest::OnDropChangePower() {
    if (!IsSoldierChosen()) return;
    const UnitCategory* category = GameData::NAME_TO_UNIT_CATEGORY.Find(Choice(typedrop));
    const UnitConf* unit =
        GameData::Instance()->GetUnitConf(category ? *category : UnitCategory::Archer, leveldrop->Value());
    if (!unit) return;
    // Includes inactive objects, since ShowZJ may have hidden the general; with no general its
    // power is shown as 0.
    const SceneObject* object = Scene::Find(kPlayerGeneral, Search::IncludeInactive);
    const Entity* general = object ? object->GetComponent<Entity>() : nullptr;
    powerText->SetText(Format("所选兵种战力：{0}  当前主将战力：{1}",
                              GameData::EntityPower(unit->hp, unit->attack, unit->attackSpeed, unit->speed),
                              general ? GameData::EntityPower(*general) : 0));
}

void UITest::ShowZJ(bool flag) {
    // A reference to the member, so the general found below is remembered. The next click can then
    // show a hidden general again without searching for it; an empty reference is searched for
    // anew.
    Ref<SceneObject>& general = flag ? DRZhuJiang : WOZhuJiang;
    if (!general) general = Scene::Find(flag ? kEnemyGeneral : kPlayerGeneral);
    Flip(general);
}

void UITest::ShowSoldier(bool flag) {
    Flip(flag ? DRSoldier : WOSoldier);
}

bool UITest::GetToggle() const {
    Log::Info("toggle{0}", toggle->IsOn());
    // Reads the control and not the record, so the answer is what the panel shows even outside
    // developer mode.
    return toggle->IsOn();
}

int UITest::GeTGuanKa(int flag) const {
    // Flag 1 reads the stage field and any other flag reads woInput. Empty or unreadable text
    // gives 0, which the next line turns into stage 1; "12" stays 12.
    const int stage = ParseNumber<int>((flag == 1 ? inputLevel : woInput)->Text()).value_or(0);
    return stage == 0 ? 1 : stage;
}
