/*
 * Times one physics step and one ray cast over the same scene of a ground box and 400 spheres.
 * Each benchmark builds its scene before the loop, so only the call inside the loop is measured.
 */
#include <benchmark/benchmark.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;

/// A battlefield: the ground, and 400 units with sphere colliders.
struct Field {
    Field() {
        auto* ground = Scene::Create("Ground")->AddComponent<BoxCollider>();
        ground->size = {110, 1, 110};
        ground->center = {0, -0.5f, 0};
        for (int row = -10; row < 10; ++row) {
            for (int column = -10; column < 10; ++column) {
                SceneObject* unit = Scene::Create("Unit");
                // Rows and columns run from -10 to 9, so units stand 2 apart from -20 to 18 on
                // both axes.
                unit->SetPosition({column * 2, 0.5f, row * 2});
                unit->AddComponent<SphereCollider>();
            }
        }
    }

    // Members are built before the constructor body runs, so the engine exists by the time the
    // body creates objects.
    Engine engine{{.dataFolders = {tests::SourcePath("data")}}};
};

void PhysicsStepWithCoins(benchmark::State& state) {
    const Field field;
    for (int i = 0; i < state.range(0); ++i) {
        SceneObject* coin = Scene::Create("Coin");
        // Coin 0 starts at x -15 and coin 14 at x 13. Odd x and z 1 put each coin between the
        // units, which stand on even coordinates.
        coin->SetPosition({i * 2 - 15, 2, 1});
        coin->AddComponent<BoxCollider>()->size = {0.8f, 0.2f, 0.8f};
        coin->AddComponent<RigidBody>();
    }
    for (auto _ : state) Physics::Step();
}
BENCHMARK(PhysicsStepWithCoins)->Arg(0)->Arg(15);

void RayThroughAnArmy(benchmark::State& state) {
    const Field field;
    // Falls as fast as it moves forward, so from height 60 at z -60 it comes down to height 0 at z
    // 0, in the middle of the army.
    const Ray ray{{0, 60, -60}, Normalized(Vec3{0, -1, 1})};
    for (auto _ : state) benchmark::DoNotOptimize(Physics::CastRay(ray));
}
BENCHMARK(RayThroughAnArmy);

}  // namespace
