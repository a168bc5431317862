#pragma once

#include <algorithm>

namespace zubg_brannock::guide {

/// The stages of the main tutorial, as the save file numbers them.
struct GuideStage {
    static constexpr int NOP = -1;
    static constexpr int ARROW_TIP = 100;
    static constexpr int BATTLE_BUTTON = 150;
    static constexpr int FIRST_BATTLE = 200;
    static constexpr int SOLDIER_CARD = 250;
    static constexpr int SOLDIER_UPGRADE = 300;
    static constexpr int DOUBLE_MONEY_EARNINGS = 350;
    static constexpr int COMPLETED = 900;
    static constexpr int VALID_GUIDES[] = {ARROW_TIP,       BATTLE_BUTTON,         FIRST_BATTLE, SOLDIER_CARD,
                                           SOLDIER_UPGRADE, DOUBLE_MONEY_EARNINGS, COMPLETED};

    static bool IsValidGuide(int stage) { return std::ranges::count(VALID_GUIDES, stage) > 0; }
};

/// The steps of the altar's lesson: the values of PlayerData::TeachAltarTime.
struct AltarLesson {
    static constexpr int kSell = 0;
    static constexpr int kTap = 1;
    static constexpr int kBuy = 2;
    static constexpr int kRefresh = 3;
    static constexpr int kDone = 4;
};

/// Who has the mask, the hand and the whitelist: a step of the main tutorial, or one of the side guides.
enum class Lesson { None, Main, SpecialMap, Shopping, OpenField, Altar };

}  // namespace zubg_brannock::guide

using zubg_brannock::guide::AltarLesson;
using zubg_brannock::guide::GuideStage;
using zubg_brannock::guide::Lesson;
