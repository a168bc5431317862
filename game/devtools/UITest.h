#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "game/foundation/player/PlayerData.h"

/// The developer panel: it edits the player's record and the game's tuning, switches the battle's overlay, ends
/// battles and shows what other code has to tell a developer. Input that makes no sense is ignored.
class UITest : public Component {
public:
    void Describe(Fields& fields) override;

    // Nothing uses these yet.
    bool GetToggle() const;
    /// The stage typed into `inputLevel` for flag 1, or else into `woInput`; 1 when there is none.
    int GeTGuanKa(int flag) const;
    float GetOffSet() const { return 1; }
    void onClickResetUnits() {}
    std::string type;
    int level = 0;

private:
    using DebugData = PlayerData::DebugData;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void OnFirstFrame() override;
    void HandleMessage(const Message& message);
    void SetMapMessage(std::string text);
    /// Shows a message for a few seconds.
    void show(std::string text);
    Routine HideMessageLater();

    // Fields and switches (UITest.Fields.cpp)
    void BindFields();
    void BindSwitches();
    /// Calls `apply` with each number that is typed into the field.
    template <class Number>
    void BindNumber(InputField* field, std::function<void(Number)> apply);
    void BindSwitch(Toggle* control, bool DebugData::*option);
    void OnRangeToggle(const Toggle* control);
    void RefreshContent();

    // Buttons
    void BindButtons();
    void OnClickQuickEnd();
    void OnClickQuickDefeat();
    void OnClickShowOrHide();
    void ShowEditerUI();
    void onClickMapValidate();
    void onClickInspect();
    void onClickResetSav();
    Routine WipeSaveAndQuit();
    void OnToggleFPS();
    void OnClickEnterUIAltar();
    bool IsSoldierChosen() const;
    void OnDropChange();
    void OnDropChangePower();
    /// Shows or hides the general, and the soldiers: the enemy's for true, the player's for false.
    void ShowZJ(bool flag);
    void ShowSoldier(bool flag);

    /// The panel's body.
    Ref<SceneObject> EditerUI;
    Ref<Label> text_MapMessageShow, showTxt, powerText;
    Ref<InputField> inputLevel, inputUnitMargin, woInput, inputGold, inputJade, inputGeneralLevel, arrowDelaytime;
    std::array<Ref<InputField>, 4> arrowAttrPowerup, arrowAngles;
    /// Option 0 of each means that nothing is chosen.
    Ref<Dropdown> typedrop, leveldrop;
    /// `toggle`: a victory advances the stage.
    Ref<Toggle> toggle, toggleDamageNums, toggleMapReview, toggleAttackRange, toggleDamageRadius, toggleFps,
        toggleShopBuff;
    Ref<Toggle> togPowerupHp, togPowerupSpeed, togPowerupDamge;
    Ref<Toggle> toggleAtkRngSword, toggleAtkRngAxe, toggleAtkRngSpear, toggleAtkRngArcher, toggleAtkRngMage,
        toggleAtkRngKnight, toggleAtkRngGeneral;
    std::vector<Ref<Toggle>> attackRangeToggles;

    /// "DR" is the enemy's, and "WO" the player's.
    Ref<SceneObject> DRSoldier, WOSoldier, DRZhuJiang, WOZhuJiang;
    /// The game stands still.
    bool inspectStarted = false;
    RoutineHandle corShowtipMsg;
};
