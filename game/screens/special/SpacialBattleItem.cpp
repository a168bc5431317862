/*
 * Draws one challenge of the carousel and starts its battle. SpacialMapWindow writes the public
 * fields and then calls init, which derives texts, icons and the button's state from them; an
 * entry taken over for another index needs the same two steps again. Apart from that,
 * SetProminence changes only opacity and scale.
 */
#include "game/screens/special/SpacialBattleItem.h"

#include <array>
#include <cmath>

#include "engine/core/Saturate.h"
#include "engine/ui/CanvasGroup.h"
#include "game/battle/BattleController.h"
#include "game/foundation/GameData.h"
#include "game/foundation/player/PlayerData.h"
#include "game/foundation/tables/TableRecords.h"
#include "game/screens/UIGray.h"
#include "game/screens/UIUtil.h"
#include "game/screens/common/Toolkit.h"
#include "game/screens/special/SpacialMapWindow.h"
#include "game/screens/special/SpecialRefs.h"

namespace {

/// By level type, less one.
constexpr std::array kModeTerms = {"D_Challenges_BOSSChallenge", "D_Challenges_HeroChallenge",
                                   "D_Challenges_RaidChallenge"};

/// Terms that come from a table may carry its line ends.
std::string TranslateCell(std::string term) {
    std::erase(term, '\r');
    return Translate(term);
}

// Turns written escapes into real characters: a backslash with n becomes a line break, with t a
// tab. Before another character the backslash is dropped and the character kept; a lone one at the
// very end stays.
std::string Unescaped(std::string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char letter = text[i];
        if (letter == '\\' && i + 1 < text.size()) {
            letter = text[++i];
            if (letter == 'n') letter = '\n';
            if (letter == 't') letter = '\t';
        }
        result += letter;
    }
    return result;
}

// Gives value times factor to the power of times: 100 with factor 1.5 and 2 repetitions is 225. A
// factor of 1 leaves the value as it is, and the cast keeps a result that is too large within the
// range of int.
int Grown(int value, float factor, int times) {
    return SaturatingCast<int>(std::pow(factor, times) * value);
}

}  // namespace

void SpacialBattleItem::OnAttached() {
    parts_ = Owner()->RequireComponent<zubgame::art::UIBattleItem>();
    group_ = Owner()->RequireComponent<CanvasGroup>();
    mFlag = parts_->flag;
    parts_->BattleBtn->onClick.Connect(this, &SpacialBattleItem::OnBtn);
}

// Compares the entry's place with the level reached. With 3 reached, entries 1 and 2 show as
// passed, 3 can be fought, and 4 onwards show the lock in place of the boss.
void SpacialBattleItem::init() {
    const GameData* game = GameData::Instance();
    const int reached = PlayerData::Instance()->SpacialMapLevel();
    ShowTexts();
    parts_->BossPanel->SetActive(currMapLevel == reached && game->gameSettings.isOpen_BossDes);
    parts_->ModeImage->SetSprite(game->SpecialMapSprite.at(currData->type - 1));
    parts_->BossIcon->SetSprite(UIUtil::GetSpecialIcon(*currData));
    parts_->BossIcon->Owner()->SetActive(currMapLevel <= reached);
    parts_->UnLockIcon->SetActive(currMapLevel > reached);
    parts_->PassedIcon->SetActive(currMapLevel < reached);
    UIGray::SetUsable(parts_->BattleBtn, currMapLevel == reached);
}

void SpacialBattleItem::ShowTexts() {
    parts_->TitleText->SetText(TranslateCell(currData->BossName));
    // Types count from 1 and the terms from 0; a type outside 1 to 3 makes at() throw.
    parts_->BossText->SetText(Translate(kModeTerms.at(currData->type - 1)));
    parts_->BossInfoText->SetText(Unescaped(TranslateCell(currData->BossDes)) + ' ');

    // The hero term is a whole format with its own place for the number, while the other term is a
    // bare caption that gets one added.
    const std::string powerFormat = currData->type == zubdemo::vorn::SpecialLevelType::kHero
                                        ? Translate("D_special_hero")
                                        : Translate("D_FightingCapacity_RecommendedFightingCapacity") + ":{0}";
    parts_->PowerText->SetText(Format(powerFormat, Grown(currData->advicePower, powerm, currtimes)));
    parts_->CoinText->SetText(Format("x{0}", Grown(currData->rewardNum, rewardm, currtimes)));
}

void SpacialBattleItem::SetProminence(float prominence) {
    group_->SetAlpha(prominence);
    parts_->scaleObj->SetLocalScale({prominence, prominence, 1});
}

void SpacialBattleItem::OnBtn() {
    window->Close();
    BattleController::Instance()->StartSpecialLevel(currData->id, currtimes);
}
