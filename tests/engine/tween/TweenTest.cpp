/*
 * Runs tweens on one scene object under the test's clock and compares its position, rotation and
 * scale at chosen moments. Many checks fall halfway through a tween or just at its end, so a
 * changed duration needs new expected numbers. The curves are checked apart, without the fixture.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class TweenTest : public tests::EngineTest {
protected:
    float X() const { return object_->LocalPosition().x; }

    Ref<SceneObject> object_ = Scene::Create("Target");
};

TEST(EaseTest, MatchesTheStandardFunctions) {
    // At 0.25, OutQuad gives 1 - 0.75 * 0.75 = 0.4375. The values below zero belong to curves that
    // first swing back.
    const std::pair<Ease, float> atOneQuarter[] = {
        {Ease::InSine, 0.0761f},  {Ease::OutSine, 0.3827f},    {Ease::InOutSine, 0.1464f},  {Ease::OutQuad, 0.4375f},
        {Ease::InExpo, 0.0055f},  {Ease::OutExpo, 0.8232f},    {Ease::InOutExpo, 0.0156f},  {Ease::InBack, -0.0641f},
        {Ease::OutBack, 0.8174f}, {Ease::InOutBack, -0.0997f}, {Ease::OutElastic, 0.9116f}, {Ease::OutBounce, 0.4727f},
    };
    for (const auto& [ease, value] : atOneQuarter)
        EXPECT_NEAR(Evaluate(ease, 0.25f), value, 1e-4f) << static_cast<int>(ease);
}

TEST_F(TweenTest, FromJumpsAtOnceAndReturnsAfterTheDelay) {
    const Tween tween = Tweens::MoveX(object_, 8, 1).From().Delayed(0.5f);
    EXPECT_EQ(X(), 8);
    Advance(1);
    // After the delay of 0.5 the tween is halfway; OutQuad has then covered 0.75 of the way from 8
    // to 0, which leaves 2.
    EXPECT_NEAR(X(), 2, 1e-3f);
    Advance(0.5);
    EXPECT_EQ(X(), 0);
    EXPECT_FALSE(tween);
}

TEST_F(TweenTest, LoopsEndWhereTheirKindSays) {
    for (const auto& [kind, end] : {std::pair{Loop::Restart, 3.f}, {Loop::Yoyo, 0.f}, {Loop::Incremental, 6.f}}) {
        object_->SetLocalPosition({});
        // Yoyo spends its second loop on the way back to 0, and Incremental adds another 3 to the
        // first.
        Tweens::MoveX(object_, 3, 0.5f).Loops(2, kind);
        Advance(1);
        EXPECT_EQ(X(), end);
    }
}

TEST_F(TweenTest, RotationsTakeTheShortWayUnlessTold) {
    // The turn starts at -60, which reads as 300. The short way to 40 passes -10, or 350;
    // Beyond360 goes from 300 down to 40 and passes 170; By ends at -20 and passes -40, or 320.
    for (const auto& [turn, halfway] :
         {std::pair{Tweens::Turn::Shortest, 350.f}, {Tweens::Turn::Beyond360, 170.f}, {Tweens::Turn::By, 320.f}}) {
        object_->SetLocalEuler({0, 0, -60});
        const Tween tween = Tweens::LocalRotate(object_, {0, 0, 40}, 1, turn).Eased(Ease::Linear);
        Advance(0.5);
        EXPECT_NEAR(object_->LocalEuler().z, halfway, 0.01f);
        tween.Kill();
    }
}

TEST_F(TweenTest, ASequenceRunsItsMembersInTurnAndStopsAsAWhole) {
    std::vector<float> seen;
    const auto look = [&] { seen.push_back(X()); };
    Tweens::Sequence(object_)
        .Append(Tweens::MoveX(object_, 4, 0.5f))
        .Join(Tweens::PunchScale(object_, Vec3{1}, 0.2f))
        .AppendCall(look)
        .AppendWait(0.5f)
        .Append(Tweens::MoveX(object_, 6, 1).Eased(Ease::Linear))
        .AppendCall(look);
    // The first move ends at 0.5 and the wait at 1, so 1.5 is halfway from 4 to 6. Killing the
    // sequence here keeps the second look from running.
    Advance(1.5);
    Tweens::KillAll(object_);
    Advance(1);
    EXPECT_NEAR(X(), 5, 1e-3f);
    EXPECT_EQ(object_->LocalScale(), Vec3{1});
    EXPECT_THAT(seen, testing::ElementsAre(4));
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(TweenTest, OnlyRealTimeTweensRunWhileTimeStandsStill) {
    Time::SetScale(0);
    Tweens::MoveX(object_, 1, 0.1f);
    Tweens::MoveY(object_, 1, 0.1f).InRealTime();
    Step(6);
    EXPECT_EQ(object_->LocalPosition(), kUp);
}

}  // namespace
}  // namespace engine
