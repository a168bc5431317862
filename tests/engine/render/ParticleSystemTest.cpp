/*
 * Tests particle effects and trails by what a camera would draw. Quads() sends the scene through
 * Batch into a DrawList and turns the blended vertices back into quad centres, which the tests
 * count or compare with worked-out places. The tests move time with Step() and Advance(), so the
 * order of playing, moving and looking decides each expected number.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/render/Batch.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/TrailRenderer.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class EffectTest : public tests::EngineTest {
protected:
    /// The middle of each quad that a camera would draw now.
    std::vector<Vec3> Quads() {
        DrawList list;
        const View view(*camera_);
        Batch(view, list).DrawScene();
        std::vector<Vec3> centers;
        const auto* vertices = list.BlendedVertices();
        // Six vertices make a quad, and the first and third are opposite corners: (0, 0) and (2,
        // 2) give the middle (1, 1).
        for (const DrawList::Call& call : list.Calls())
            for (int i = call.first; i < call.first + call.count; i += 6)
                centers.push_back((vertices[i].position + vertices[i + 2].position) / 2.f);
        return centers;
    }

    void MoveRight(SceneObject* object, int steps) {
        for (int step = 0; step < steps; ++step) {
            object->SetPosition(object->Position() + kRight * 0.1f);
            Step();
        }
    }

    Ref<Camera> camera_ = Build(R"({"position": [0, 0, -50], "Camera": {}})")->GetComponent<Camera>();
};

TEST_F(EffectTest, PooledEffectSwitchesOffAfterItsLongestPartAndPlaysAgain) {
    SceneObject* effect = Build(R"({"ParticleSystem": {"burst": 3, "lifetime": 0.2, "deactivateWhenFinished": true},
        "children": [{"ParticleSystem": {"burst": 5, "delay": 0.3, "lifetime": 0.5}}]})");
    const std::uint64_t randomState = Random::Stream().State();
    for (int use = 0; use < 2; ++use) {
        effect->SetActive(true);
        // The parent's 3 particles live until 0.2 s, the child's 5 from 0.3 s to 0.8 s. Hence 3
        // quads at 0.1 s, 5 at 0.7 s, and an inactive object by 0.9 s.
        Advance(0.1);
        EXPECT_EQ(Quads().size(), 3u);
        Advance(0.6);
        EXPECT_EQ(Quads().size(), 5u);
        EXPECT_TRUE(effect->GetComponent<ParticleSystem>()->IsPlaying());
        Advance(0.2);
        EXPECT_FALSE(effect->IsActive());
    }
    EXPECT_EQ(Random::Stream().State(), randomState);
}

TEST_F(EffectTest, LoopWaitsForPlayAndDiesOutAfterStop) {
    auto* system =
        Build(R"({"ParticleSystem": {"rate": 20, "burst": 4, "duration": 0.5, "loop": true, "playOnEnable": false}})")
            ->GetComponent<ParticleSystem>();
    Advance(1);
    EXPECT_FALSE(system->IsPlaying());
    system->Play();
    Advance(10.22);
    // The last second, from 9.22 s, holds 20 particles of the rate and the bursts at 9.5 s and 10
    // s. Half a second after the stop, only those born since 9.72 s are left: 10 and one burst.
    EXPECT_EQ(Quads().size(), 20u + 2 * 4);
    system->Stop();
    Advance(0.5);
    EXPECT_EQ(Quads().size(), 10u + 4);
    Advance(0.6);
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_TRUE(Quads().empty());
}

TEST_F(EffectTest, ParticlesFallAndOnlyThoseInWorldSpaceStayBehind) {
    SceneObject* effect =
        Build(R"({"ParticleSystem": [{"burst": 1, "lifetime": 2, "velocity": [0, 3, 0], "gravity": 10},
                                                       {"burst": 1, "lifetime": 2, "worldSpace": true}]})");
    MoveRight(effect, 60);
    const std::vector<Vec3> quads = Quads();
    ASSERT_EQ(quads.size(), 2u);
    // Sixty steps are one second, so the height is 3 * 1 - 10 * 1 / 2 = -2, while x follows the
    // object to 6.
    EXPECT_LT(glm::distance(quads[0], Vec3{6, -2, 0}), 0.01f);
    EXPECT_LT(glm::distance(quads[1], Vec3{}), 0.11f);
}

TEST_F(EffectTest, TrailCoversItsTimeAndNeverBridgesAReuse) {
    SceneObject* shot = Build(R"({"TrailRenderer": {"time": 0.5}})");
    MoveRight(shot, 100);
    ASSERT_FALSE(Quads().empty());
    EXPECT_NEAR(Quads().front().x, 10, 0.25f);
    EXPECT_NEAR(Quads().back().x, 7, 0.25f);

    // Without the restart before the jump, a quad could span the gap from x = 10 to x = -20.
    shot->Restart();
    shot->SetPosition({-20, 0, 0});
    MoveRight(shot, 5);
    ASSERT_FALSE(Quads().empty());
    for (const Vec3 quad : Quads()) EXPECT_NEAR(quad.x, -19.7f, 0.3f);
}

}  // namespace
}  // namespace engine
