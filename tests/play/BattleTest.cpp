/*
 * Plays whole battles from a prepared save and checks how they end and that they repeat. A test
 * prepares its save with StartAt, taps the fight button, then reads the shared battle controller
 * or collects a state hash every two seconds. The two repeatability tests play one stage twice,
 * varying only the drawing or the size of the object pools, and demand equal hash lists.
 */
#include "engine/core/Format.h"
#include "game/battle/BattleController.h"
#include "game/battle/CacheManager.h"
#include "game/battle/units/Entity.h"
#include "tests/play/PlayTest.h"

namespace {

class BattleTest : public tests::PlayTest {
protected:
    /// A new save at the stage, with two soldiers of every type.
    void StartAt(int stage, int level) {
        std::string soldiers;
        // The twelve soldiers fill cells 12 to 23, the two copies of a type side by side.
        int cell = 12;
        for (const char* type : {"sword", "hammer", "gun", "bow", "mage", "knight"})
            for (int copy = 0; copy < 2; ++copy)
                soldiers += Format(R"({{"index":{0},"type":"{1}","level":{2}}},)", cell++, type, level);
        // Each entry ends in a comma, and JSON allows none before the closing bracket.
        soldiers.pop_back();
        player_.reset();
        options_.saveDir = {};
        SkipGuides();
        Start({{"GK", std::to_string(stage)}, {"LATTICE", "36"}, {"SOLDIERS", "[" + soldiers + "]"}});
        player_->Wait(2);
    }
};

TEST_F(BattleTest, BattlesOnASpreadOfMapsComeToAResult) {
    // None of these stages unlocks a soldier, whose window would cover the button.
    for (const auto& [stage, level] : {std::pair{8, 1}, {23, 2}, {58, 3}, {111, 4}, {160, 5}, {258, 5}}) {
        SCOPED_TRACE(stage);
        StartAt(stage, level);
        player_->Tap("FightButton");
        const BattleController* battle = BattleController::Instance();
        ASSERT_TRUE(player_->WaitFor([&] { return battle->isGameOver; }, 120));
        const bool won = battle->players.Count() > 0;
        // Exactly one side may be left standing: two empty sides or two with survivors both fail
        // here.
        EXPECT_EQ(battle->enemies.Count() == 0, won);
        player_->Until("ResultPanel", 5);
        // The bool counts as 0 or 1, so stage 8 is saved as "9" after a win and stays "8" after a
        // loss.
        EXPECT_EQ(player_->Saved("GK"), std::to_string(stage + won));
    }
}

TEST_F(BattleTest, OneSeedGivesOneBattleDrawnOrNot) {
    const auto play = [&](bool drawn) {
        StartAt(40, 3);
        player_->Tap("FightButton");
        std::vector<std::uint64_t> hashes;
        for (int second = 0; second < 8; second += 2) {
            player_->Wait(2);
            if (drawn) player_->Shot(saveDir_.Path() + "/battle.png");
            hashes.push_back(player_->GetStats().stateHash);
        }
        // Without this, two battles that never began could give equal hashes and pass.
        EXPECT_TRUE(BattleController::Instance()->battleStarted);
        return hashes;
    };
    EXPECT_EQ(play(true), play(false));
}

TEST_F(BattleTest, FullerPoolsChangeNothingInABattle) {
    const auto play = [&](int reserved) {
        StartAt(40, 3);
        BattleController* battle = BattleController::Instance();
        CacheManager* pools = CacheManager::Instance();
        // The pools are filled before the tap, under the tag of each unit's owner, so the two runs
        // differ before the first shot.
        for (SceneObject* side : {battle->playerFormationGrid.Get(), battle->enemyFormationGrid.Get()}) {
            for (const Entity* unit : side->GetComponentsInChildren<Entity>()) {
                if (unit->ProjectilePrefab())
                    pools->Reserve(unit->Owner()->Tag(), CacheManager::kWeapon, unit->ProjectilePrefab(), reserved);
                if (unit->HitEffectPrefab())
                    pools->Reserve(unit->Owner()->Tag(), CacheManager::kHit, unit->HitEffectPrefab(), reserved);
            }
        }
        player_->Tap("FightButton");
        std::vector<std::uint64_t> hashes;
        for (int second = 0; second < 8; second += 2) {
            player_->Wait(2);
            hashes.push_back(player_->GetStats().stateHash);
        }
        return hashes;
    };
    EXPECT_EQ(play(0), play(60));
}

}  // namespace
