/*
 * Checks what the shared tips dialog does when asked for a tip it does not know, right after a
 * known one. The dialog is reused, so text and button callbacks of the earlier tip could linger;
 * both must be gone.
 */
#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/screens/TipsManager.h"
#include "game/screens/UITipsWindow.h"
#include "game/screens/WindowsManager.h"
#include "tests/game/GameTest.h"

namespace {

class TipsManagerTest : public tests::GameTest {
protected:
    // The guides are skipped before the boot, since the game decides about them while it starts.
    TipsManagerTest() {
        SkipGuides();
        Boot();
    }
    static TipsManager* Tips() { return WindowsManager::_instance()->UITipsParent->RequireComponent<TipsManager>(); }
    // The search includes inactive objects, so the dialog is found whether or not it is being
    // shown.
    static zubgame::art::UITipsWindow* Dialog() {
        return WindowsManager::_instance()->UITipsParent->GetComponentInChildren<zubgame::art::UITipsWindow>(
            Search::IncludeInactive);
    }
};

TEST_F(TipsManagerTest, AnUnknownTipAsksNothingAndLeavesNoAnswerOfTheLastOne) {
    int answers = 0;
    const auto answer = [&] { ++answers; };
    Tips()->ShowTipItem(true, true, TipType::LowPower, answer, answer);
    ASSERT_TRUE(Dialog()->Owner()->IsActive());
    // The first tip must really have put text in the dialog, or the later check for empty text
    // would prove nothing.
    ASSERT_FALSE(Dialog()->TipsText->Text().empty());

    // The value 3 has to stay outside the tips that the manager knows. Both calls pass the same
    // callback, so a count of 0 covers the old answers as well as the new ones.
    Tips()->ShowTipItem(true, true, static_cast<TipType>(3), answer, answer);
    EXPECT_TRUE(Dialog()->TipsText->Text().empty());
    for (Button* button : {Dialog()->CloseBtn, Dialog()->YesBtn, Dialog()->NoBtn}) button->onClick.Emit();
    EXPECT_EQ(answers, 0);
    // Its answers did not close the dialog either, and so did not silence the last tip.
    EXPECT_TRUE(TipsManager::LowPowerToggle);
}

}  // namespace
