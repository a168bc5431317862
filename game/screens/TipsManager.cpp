/*
 * Asks the player to confirm something in one reusable dialog. ShowTipItem clears the previous
 * handlers, fills in the text and buttons and shows the mask; a pressed button closes the dialog
 * and then runs its action. CloseTipWindow stores the toggle in the flag of CurrentType.
 * ShowTipItem does not read these flags, so a caller that respects them must test them first.
 */
#include "game/screens/TipsManager.h"

#include "engine/ui/Toggle.h"
#include "game/screens/UITipsWindow.h"
#include "game/screens/WindowsManager.h"
#include "game/screens/common/Toolkit.h"

namespace {

struct Tip {
    const char* term;
    RunStatic<bool>& isShown;
};

/// In the order of TipType.
const Tip kTips[] = {{"AltarHighLevel", TipsManager::AltarHighLevelToggle},
                     {"LowPower", TipsManager::LowPowerToggle},
                     {"MaxConfine", TipsManager::MaxConfineToggle}};

}  // namespace

REGISTER_COMPONENT(TipsManager);

void TipsManager::ShowTipItem(bool showToggle, bool twoButtons, TipType type, Action ok, Action no) {
    // The last tip's answers go first, even when there is no tip to ask.
    if (TipItem) {
        for (Button* button : {TipItem->CloseBtn, TipItem->YesBtn, TipItem->NoBtn}) button->onClick.Clear();
        TipItem->TipsText->SetText("");
    }
    // The cast turns a negative value into a huge one, so one comparison rejects both ends.
    if (static_cast<std::size_t>(type) >= std::size(kTips)) return;
    CurrentType = type;
    const WindowsManager* windows = WindowsManager::_instance();
    if (!TipItem) TipItem = windows->UITipsWindow_.Instantiate(Owner())->RequireComponent<zubgame::art::UITipsWindow>();
    TipItem->TipsText->SetTerm(kTips[static_cast<int>(type)].term);

    const auto answerWith = [this](Button* button, Action action) {
        button->onClick.Connect(this, [this, action = std::move(action)] {
            // Closing first means that the tip's flag is already stored when the action runs.
            CloseTipWindow();
            if (action) action();
        });
    };
    answerWith(TipItem->CloseBtn, twoButtons ? no : ok);
    answerWith(TipItem->YesBtn, ok);
    answerWith(TipItem->NoBtn, no);
    TipItem->NoBtn->Owner()->SetActive(twoButtons);
    TipItem->TipsToggle->SetOn(false);
    TipItem->TipsToggle->Owner()->SetActive(showToggle);
    // Set directly and not by message, so neither the fade nor the stage label is involved.
    windows->Mask->SetActive(true);
    TipItem->Owner()->SetActive(true);
}

void TipsManager::CloseTipWindow() {
    kTips[static_cast<int>(CurrentType)].isShown = !TipItem->TipsToggle->IsOn();
    TipItem->Owner()->SetActive(false);
    WindowsManager::_instance()->Mask->SetActive(false);
}
