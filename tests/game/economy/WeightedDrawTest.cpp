#include "game/economy/WeightedDraw.h"

#include <array>
#include <functional>
#include <vector>

#include "tests/support/EngineTest.h"

namespace {

using WeightedDrawTest = tests::EngineTest;

TEST_F(WeightedDrawTest, FavoursTheFirstEntryByOnePointAtTheCostOfTheLast) {
    constexpr int kDraws = 20000;
    const std::array weights{2, 0, 5, 3};
    const std::array shares{0.3, 0.0, 0.5, 0.2};
    std::array<int, weights.size()> drawn{};
    for (int i = 0; i < kDraws; ++i) ++drawn.at(WeightedDraw(weights, std::identity{}) - weights.begin());
    for (std::size_t i = 0; i < drawn.size(); ++i) EXPECT_NEAR(1.0 * drawn[i] / kDraws, shares[i], 0.02) << i;

    const std::vector<int> none;
    EXPECT_EQ(WeightedDraw(none, std::identity{}), none.end());
}

}  // namespace
