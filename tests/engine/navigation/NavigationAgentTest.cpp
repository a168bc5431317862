/*
 * Sends an agent to a point above the ground and checks its distance, heading and final place.
 */
#include "engine/navigation/NavigationAgent.h"

#include "tests/support/EngineTest.h"

namespace tests {
namespace {

using namespace engine;
using NavigationAgentTest = EngineTest;

TEST_F(NavigationAgentTest, WalksAlongTheGroundFacingItsWayAndStopsThere) {
    SceneObject* walker = Build(R"({"NavigationAgent": {"speed": 2}})");
    auto* agent = walker->GetComponent<NavigationAgent>();
    agent->SetDestination({-6, 3, 0});
    Advance(1);
    // Speed 2 leaves 4 of the 6 units; counting the height of 3 would give 5.
    EXPECT_NEAR(agent->RemainingDistance(), 4, 0.01f);
    EXPECT_LT(AngleBetween(walker->Forward(), -kRight), 1);

    Advance(5);
    EXPECT_LT(glm::distance(walker->Position(), Vec3(-6, 0, 0)), 1e-4f);
}

}  // namespace
}  // namespace tests
