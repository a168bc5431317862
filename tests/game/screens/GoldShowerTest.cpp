/*
 * Checks the gold box: the coins it throws, the callback when they have landed, and the push it
 * gives to units where it falls. Coins are tracked from outside by searching the scene, and a coin
 * counts as flying once it has become a child of the counter. The timing test measures in real
 * time, so that motion which follows the time scale can be told from a callback which does not.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "game/screens/gold/GoldBoxItem.h"
#include "game/screens/gold/GoldItem.h"
#include "tests/game/battle/BattleFixture.h"

namespace {

class GoldShowerTest : public tests::BattleFixture {
protected:
    GoldShowerTest() { BootEmptyField(); }
    // The time scale is global, so it is put back to 1 here; otherwise the next test would run at
    // the last scale used.
    ~GoldShowerTest() override { Time::SetScale(1); }

    GoldBoxItem* Shower() { return Build(R"({"GoldBoxItem": {}})")->RequireComponent<GoldBoxItem>(); }
    SceneObject* Counter() const { return battle_->BattleGoldParent; }
    // Inactive coins are included, so a coin that is merely hidden still counts as present.
    static std::vector<GoldItem*> Coins() { return Scene::FindComponents<GoldItem>(Search::IncludeInactive); }
    bool InFlight(const GoldItem* coin) const { return coin->Owner()->Parent() == Counter(); }
    bool AnyCoinFlies() const {
        return std::ranges::any_of(Coins(), [this](const GoldItem* coin) { return InFlight(coin); });
    }
};

TEST_F(GoldShowerTest, ThrowsTenToFifteenCoinsThatAllReachTheCounter) {
    std::set<std::size_t> counts;
    // The final comparison needs each count from 10 to 15 to turn up at least once and no other,
    // hence the many rounds. Counting waits 0.3 seconds because the coins do not all have to
    // appear at once, and each round must end with no coins left, or the next count would be too
    // high.
    for (int shower = 0; shower < 40; ++shower) {
        Shower()->ShowGolds({0, 1, 0}, Counter(), {});
        Advance(0.3);
        counts.insert(Coins().size());
        Advance(3.2);
        ASSERT_TRUE(std::ranges::all_of(Coins(), [this](const GoldItem* coin) { return InFlight(coin); }));
        Advance(3);
        ASSERT_TRUE(Coins().empty());
    }
    EXPECT_EQ(counts, (std::set<std::size_t>{10, 11, 12, 13, 14, 15}));
}

TEST_F(GoldShowerTest, TheCoinsFollowTheTimeScaleAndTheCallbackDoesNot) {
    constexpr double kTumble = 3;
    constexpr double kLanded = 4.3;
    for (const float scale : {1.f, 0.5f, 2.f}) {
        SCOPED_TRACE(scale);
        Time::SetScale(scale);
        Step();
        const double start = Time::RealNow();
        double lastThrow = 0, flown = 0, called = 0;
        std::size_t thrown = 0;
        Shower()->ShowGolds({0, 1, 0}, Counter(), [&] { called = Time::RealNow() - start; });
        while (Time::RealNow() - start < 12) {
            Step();
            // Zero in flown means that no coin flies yet. Each rise in the number of coins moves
            // lastThrow forward, so it ends up at the final throw.
            if (const std::size_t coins = Coins().size(); coins > thrown && !flown) {
                thrown = coins;
                lastThrow = Time::RealNow() - start;
            }
            if (!flown && AnyCoinFlies()) flown = Time::RealNow() - start;
        }
        // The tumble lasts 3 scaled seconds, which is 6 real ones at 0.5 and 1.5 at 2. The
        // callback comes 4.3 real seconds after the last throw at each scale. Both allow two steps
        // of error, as events are noticed only between steps.
        EXPECT_NEAR(flown, kTumble / scale, 2 * Time::kStep);
        EXPECT_NEAR(called - lastThrow, kLanded, 2 * Time::kStep);
    }
}

TEST_F(GoldShowerTest, TheFallingBoxPushesAwayOnlyThoseStillAlive) {
    Entity* pushed = Add("sword", kOurs, 0, -10);
    Entity* doomed = Add("sword", kOurs, 6, -8);
    Entity* enemy = Add("sword", kTheirs, 0, 10);
    Start();
    for (Entity* unit : {pushed, doomed, enemy}) MakeDummy(unit);

    SceneObject* box = Template::Require("GoldBox").Instantiate();
    box->SetPosition({0, 38, 0});
    box->RequireComponent<GoldBoxItem>()->SetSelfPosition(0);
    Advance(0.1);
    // The unit dies while the box is still falling, so the landing finds it dead and must not turn
    // Dead into Repel. Units of both sides are pushed.
    doomed->TakeDamage(kSturdy);
    Advance(0.15);
    EXPECT_EQ(pushed->currState, Entity::State::Repel);
    EXPECT_EQ(enemy->currState, Entity::State::Repel);
    EXPECT_EQ(doomed->currState, Entity::State::Dead);

    ASSERT_TRUE(AdvanceUntil(3, [&] { return pushed->currState != Entity::State::Repel; }));
    // The push carries the unit 5 units away from the box, from -10 to -15.
    EXPECT_NEAR(pushed->Owner()->Position().z, -15, 0.25);
    EXPECT_NEAR(box->Position().y, 0, 1e-4);
}

}  // namespace
