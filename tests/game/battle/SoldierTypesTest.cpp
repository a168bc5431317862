#include <iostream>
#include <map>

#include "engine/core/Format.h"
#include "game/foundation/DataConfiger.h"
#include "tests/game/battle/BattleFixture.h"

namespace {

class SoldierTypesTest : public tests::BattleFixture {
protected:
    /// Twelve a side, in two ranks, about as far apart as the armies of a stage. Returns the share of its hit points
    /// that our side has left in percent, or the other's as a negative number.
    int Duel(std::string_view ours, std::string_view theirs) {
        battle_->ClearBattleFields();
        battle_->battleFieldInited = true;
        for (int i = 0; i < kEach; ++i) {
            const float x = 1.5f * static_cast<float>(i / 2) - 3.75f, depth = 1.5f * static_cast<float>(i % 2);
            Add(ours, kOurs, x, 2 - depth);
            Add(theirs, kTheirs, x + 0.3f, 19 + depth);
        }
        Start();
        EXPECT_TRUE(AdvanceUntil(120, [&] { return battle_->isGameOver; }));
        double left = 0;
        for (const Entity* unit : battle_->players) left += 1.0 * unit->health.hp / unit->health.maxHp;
        for (const Entity* unit : battle_->enemies) left -= 1.0 * unit->health.hp / unit->health.maxHp;
        Advance(2.5);
        NextField();
        return static_cast<int>(100 * left / kEach);
    }

    static constexpr int kEach = 12;
};

TEST_F(SoldierTypesTest, EachClearlyBeatsOneTypeAndClearlyLosesToAnother) {
    constexpr int kClearMargin = 5;
    BootBattle();
    std::map<std::string_view, std::string> beats, losesTo;
    for (const std::string_view ours : DataConfiger::soldierTypes)
        for (const std::string_view theirs : DataConfiger::soldierTypes) {
            if (ours >= theirs) continue;
            const int margin = Duel(ours, theirs);
            if (std::abs(margin) < kClearMargin) continue;
            const auto [winner, loser] = margin > 0 ? std::pair{ours, theirs} : std::pair{theirs, ours};
            beats[winner] += Format(" {0} ({1} %)", loser, std::abs(margin));
            losesTo[loser] += Format(" {0}", winner);
        }
    for (const std::string_view type : DataConfiger::soldierTypes) {
        // tools/balance/pace.py shows these lines.
        std::cout << type << " beats" << beats[type] << '\n';
        EXPECT_NE(beats[type], "") << type;
        EXPECT_NE(losesTo[type], "") << type;
    }
}

}  // namespace
