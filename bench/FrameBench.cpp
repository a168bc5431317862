#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "app/launch/Launch.h"
#include "app/launch/SaveFolder.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "game/battle/BattleController.h"
#include "tests/support/FinishedGuides.h"
#include "tools/playtest/Player.h"

namespace {

using playtest::Player;
using zubdemo::vorn::BattleController;

constexpr double kOneStep = 1.0 / Time::kStepsPerSecond;
constexpr int kDrawnFrames = 3 * Time::kStepsPerSecond;
constexpr int kWatchedSteps = 2 * Time::kStepsPerSecond;
constexpr int kStepsBeforeTap = Time::kStepsPerSecond;
constexpr int kDrawnBattleSteps = Time::kStepsPerSecond;
constexpr double kLongestBattle = 120;

const GraphicsOptions kOffscreen{.title = "bench", .visible = false};

/// A player's progress: the stage, and a board of `pieces` soldiers of one level.
struct Progress {
    int stage;
    int pieces;
    int level;
};

constexpr Progress kMiddling{23, 12, 3};
constexpr Progress kLargest{258, 36, 5};

Player Start(const Progress& progress) {
    static constexpr const char* kTypes[] = {"sword", "hammer", "gun", "bow", "mage", "knight"};
    std::string army;
    for (int cell = 0; cell < progress.pieces; ++cell)
        army += Format(R"({0}{{"index":{1},"type":"{2}","level":{3}}})", cell ? "," : "", cell,
                       kTypes[cell % std::size(kTypes)], progress.level);
    std::vector<playtest::SaveValue> presets{
        {"GK", std::to_string(progress.stage)}, {"LATTICE", "36"}, {"SOLDIERS", '[' + army + ']'}};
    for (const auto& [key, json] : tests::kFinishedGuides) presets.push_back({key, json});
    Log::SetEnabled(false);
    return Player({}, presets);
}

void Draw(Graphics& graphics) {
    graphics.DrawFrame();
    graphics.Finish();
}

void StepAndDraw(Player& player, Graphics& graphics) {
    player.Wait(kOneStep);
    Draw(graphics);
}

/// A step and its picture, at home or in the first seconds of a battle, when most units are still alive.
void DrawnFrame(benchmark::State& state, Progress progress, bool fight) {
    Graphics graphics(kOffscreen);
    Player player = Start(progress);
    player.Wait(3);
    if (fight) {
        player.Tap("FightButton");
        player.WaitFor([] { return BattleController::Instance()->battleStarted; }, 5);
        player.Wait(1);
    }
    StepAndDraw(player, graphics);
    state.counters["units"] = player.GetStats().units;

    FrameStats most;
    for (auto _ : state) {
        StepAndDraw(player, graphics);
        most.drawCalls = std::max(most.drawCalls, graphics.LastFrame().drawCalls);
        most.triangles = std::max(most.triangles, graphics.LastFrame().triangles);
    }
    state.counters["draw_calls"] = most.drawCalls;
    state.counters["triangles"] = most.triangles;
}

void AsFrames(benchmark::internal::Benchmark* run) {
    run->Iterations(kDrawnFrames)->Unit(benchmark::kMillisecond);
}
BENCHMARK_CAPTURE(DrawnFrame, home, kMiddling, false)->Apply(AsFrames);
BENCHMARK_CAPTURE(DrawnFrame, battle, kMiddling, true)->Apply(AsFrames);
BENCHMARK_CAPTURE(DrawnFrame, largest_battle, kLargest, true)->Apply(AsFrames);

/// Run it alone: after another benchmark, the libraries are loaded already.
void LaunchToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        {
            // As the game does, before it opens its window.
            const app::SaveFolder scratch("");
            app::RefuseFaultyContent(app::MakeEngineOptions({}, scratch));
        }
        Graphics graphics(kOffscreen);
        Player player = Start(kMiddling);
        StepAndDraw(player, graphics);
    }
}
BENCHMARK(LaunchToFirstFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

/// In seconds, with its picture if there are `graphics`. Letting go takes three steps, which count as one. Drawn, the
/// screen is shown for a second before the tap, as no player taps sooner.
double LongestStepAfterTap(Player& player, const std::string& button, Graphics* graphics) {
    using Clock = std::chrono::steady_clock;
    double longest = 0;
    const auto measure = [&](auto&& advance) {
        const Clock::time_point start = Clock::now();
        advance();
        if (graphics) Draw(*graphics);
        longest = std::max(longest, std::chrono::duration<double>(Clock::now() - start).count());
    };
    if (graphics)
        for (int step = 0; step < kStepsBeforeTap; ++step) StepAndDraw(player, *graphics);
    player.Press(button);
    measure([&] { player.Release(); });
    for (int step = 0; step < kWatchedSteps; ++step) measure([&] { player.Wait(kOneStep); });
    return longest;
}

/// Drawn if the benchmark's argument asks for it.
std::optional<Graphics> GraphicsFor(const benchmark::State& state) {
    if (state.range(0)) return std::optional<Graphics>(std::in_place, kOffscreen);
    return std::nullopt;
}

void TimeTap(benchmark::State& state, Player& player, const std::string& button, Graphics* graphics) {
    for (auto _ : state) state.SetIterationTime(LongestStepAfterTap(player, button, graphics));
}

void FirstOpening(benchmark::State& state, const char* button) {
    Player player = Start(kMiddling);
    player.Wait(3);
    const std::vector<std::string> home = player.Tappable();
    std::optional<Graphics> graphics = GraphicsFor(state);
    TimeTap(state, player, button, graphics ? &*graphics : nullptr);
    if (player.Tappable() == home) state.SkipWithError("no window opened");
}

void AsOneStep(benchmark::internal::Benchmark* run) {
    run->ArgName("drawn")->DenseRange(0, 1)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}
BENCHMARK_CAPTURE(FirstOpening, shop, "btn_Shop")->Apply(AsOneStep);
BENCHMARK_CAPTURE(FirstOpening, challenges, "btn_SpacialMap")->Apply(AsOneStep);
BENCHMARK_CAPTURE(FirstOpening, settings, "btn_Options")->Apply(AsOneStep);
BENCHMARK_CAPTURE(FirstOpening, achievements, "btn_Achievement")->Apply(AsOneStep);
BENCHMARK_CAPTURE(FirstOpening, altar, "Altar(Clone)")->Apply(AsOneStep);

/// Leaving the largest battle's result clears its field and prepares the next. Drawn, the battle's first second is
/// drawn in the same window, as in the game: the painter's buffers and the driver's grow to hold the largest picture
/// then. Otherwise the new field's first frame would pay for that growth, some 2,300 page faults.
void PrepareField(benchmark::State& state) {
    Player player = Start(kLargest);
    player.Wait(3);
    std::optional<Graphics> graphics = GraphicsFor(state);
    player.Tap("FightButton");
    if (graphics) {
        player.WaitFor([] { return BattleController::Instance()->battleStarted; }, 5);
        for (int step = 0; step < kDrawnBattleSteps; ++step) StepAndDraw(player, *graphics);
    }
    player.Until("btn_GoAhead", kLongestBattle);
    player.Wait(3);
    TimeTap(state, player, "btn_GoAhead", graphics ? &*graphics : nullptr);
    if (!BattleController::Instance()->battleFieldInited) state.SkipWithError("no field was prepared");
}
BENCHMARK(PrepareField)->Apply(AsOneStep);

}  // namespace
