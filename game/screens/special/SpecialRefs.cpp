/*
 * Binds the parts of the challenge carousel, of its entries and of the result screen, which the
 * window classes then use through typed references.
 */
#include "game/screens/special/SpecialRefs.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollView.h"
#include "game/screens/common/Toolkit.h"

namespace zubgame::art {

REGISTER_COMPONENT(UIBattle);
REGISTER_COMPONENT(UIBattleItem);
REGISTER_COMPONENT(UIBattleResultPanel);

void UIBattle::Describe(Fields& fields) {
    REQUIRE_NAMED(fields, CloseBtn, leftBtn, rightBtn, ScrollRect, BattleStageText);
}

void UIBattleItem::Describe(Fields& fields) {
    REQUIRE_NAMED(fields, TitleText, BossText, BossInfoText, CoinText, PowerText, ShowBattleImage, ModeImage, BossIcon,
                  BattleBtn, BossPanel, UnLockIcon, PassedIcon, flag, scaleObj);
}

// VictorCoinPoint is not among these: SpecialResultWindow fetches it by name from the same panel,
// so a change to the panel's layout has to keep it too.
void UIBattleResultPanel::Describe(Fields& fields) {
    REQUIRE_NAMED(fields, VictoryItem, VictoryPanel, VictoryEffct, LoseItem, LosePanel, VictoryBossIcon, LoseBossIcon,
                  PassedIcon, VictoryTitleText, VictoryBossText, PassedText, CoinText, LoseTitleText, LoseBossText,
                  LoseText, OKBtn, QuitBtn, AgainBtn);
}

}  // namespace zubgame::art
