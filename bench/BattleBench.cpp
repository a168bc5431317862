/*
 * Times whole engine steps of a large melee and counts the heap allocations of later steps. Melee
 * boots the game and swaps its battlefield for two facing blocks of units; BattleFrame steps it
 * first in the timed loop, then outside it, reading a global counter around each step. The
 * replaced operator new at the end feeds that counter.
 */
#include <atomic>
#include <cstdlib>
#include <new>

#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/Boot.h"
#include "game/battle/BattleController.h"
#include "game/battle/units/Entity.h"
#include "game/foundation/save/SaveCatalogue.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FinishedGuides.h"

namespace {

constexpr int kMeasuredSteps = 15 * Time::kStepsPerSecond;
constexpr int kSteadySteps = 5 * Time::kStepsPerSecond;
constexpr float kFrontDistance = 6;

// Atomic because operator new may be called from several threads at once.
std::atomic<std::int64_t> allocations;

/// The whole game, with a battle of two blocks of swordsmen who cannot die.
class Melee {
public:
    explicit Melee(int units) {
        Log::SetEnabled(false);
        for (const auto& [key, json] : tests::kFinishedGuides) SaveCatalogue::SetJson(key, json);
        BootGame();
        engine.Advance(1);

        BattleController* battle = BattleController::Instance();
        battle->ClearBattleFields();
        Muster(units / 2, false);
        Muster(units / 2, true);
        battle->ReservePools();
        battle->battleFieldInited = battle->isCombat = true;
        battle->StartBattle(kForward);
        for (Entity* unit : battle->entities) unit->SetMaxHp(std::numeric_limits<int>::max());
    }

    // Declared before the engine, which takes its path, and so destroyed after it.
    tests::TempDir saveDir;
    Engine engine{{.dataFolders = {tests::SourcePath("data")}, .saveDir = saveDir.Path(), .simulateDates = true}};

private:
    static void Muster(int count, bool isEnemy) {
        const BattleController* battle = BattleController::Instance();
        // Makes each block somewhat wider than deep: 180 units give 13.4 * 1.15, cut to 15
        // columns, and so 12 rows.
        const int columns = static_cast<int>(std::sqrt(count) * 1.15);
        const float side = isEnemy ? 1 : -1;
        for (int i = 0; i < count; ++i) {
            // The front rows stand 6 either side of the core point, 12 apart, and later rows line
            // up behind them. The 0.15 shifts the two sides in opposite directions.
            const Vec3 place{i % columns - columns / 2.f + side * 0.15f, 0, (kFrontDistance + i / columns) * side};
            SceneObject* unit = Template::Require("Unit/Swordman_1")
                                    .Instantiate(battle->corePoint->Position() + place, LookRotation(kForward * -side),
                                                 battle->playerFormationGrid);
            unit->RequireComponent<Entity>()->isEnemy = isEnemy;
        }
    }
};

/// One whole step without drawing, over the first 15 s. The counters are of the 5 s after that;
/// what they find is a pool or a list that reaches a new peak.
void BattleFrame(benchmark::State& state) {
    Melee melee(static_cast<int>(state.range(0)));
    for (auto _ : state) melee.engine.Step();

    const std::int64_t start = allocations;
    int allocatingSteps = 0;
    for (int i = 0; i < kSteadySteps; ++i) {
        const std::int64_t before = allocations;
        melee.engine.Step();
        // Adds 1 for a step that allocates at all, however often; the other counter holds the
        // total.
        allocatingSteps += allocations != before;
    }
    state.counters["allocations"] = static_cast<double>(allocations - start);
    state.counters["allocating_steps"] = allocatingSteps;
}
// The arguments are units in all, half to a side. The fixed iterations make each size cover the
// same stretch of battle.
BENCHMARK(BattleFrame)->Arg(90)->Arg(360)->Arg(1440)->Iterations(kMeasuredSteps)->Unit(benchmark::kMillisecond);

}  // namespace

// Replacing these counts the allocations of the whole program.

void* operator new(std::size_t size) {
    ++allocations;
    // malloc may answer a request for 0 bytes with null, which would be taken for a lack of
    // memory, so at least 1 is asked for.
    if (void* memory = std::malloc(std::max<std::size_t>(size, 1))) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
