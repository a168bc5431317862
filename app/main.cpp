#include <iostream>
#include <random>

#include "app/WindowLoop.h"
#include "app/launch/CommandLine.h"
#include "app/launch/Launch.h"
#include "app/launch/SaveFolder.h"
#include "device/Device.h"
#include "device/RumbleHaptics.h"
#include "engine/core/Log.h"
#include "engine/render/Graphics.h"

namespace app {
namespace {

constexpr const char* kProgram = "tarnwick";

/// On Android the game silences its log, as a phone wants. On this machine its warnings and errors must still be seen,
/// or a fault would pass unnoticed; the rest stays as quiet as the platform asks.
void PrintWarningsWhateverThePlatform() {
    engine::Log::SetSink([](engine::Log::Level level, std::string_view text) {
        if (level != engine::Log::Level::Info || !device::IsAndroid()) engine::Log::PrintToStandardError(level, text);
    });
}

int CheckData(const LaunchOptions& options) {
    const SaveFolder scratch("");
    const std::vector<std::string> problems = FindContentProblems(MakeEngineOptions(options, scratch));
    for (const std::string& problem : problems) std::cerr << problem << '\n';
    if (!problems.empty()) return EXIT_FAILURE;
    std::cout << "The content is in order.\n";
    return EXIT_SUCCESS;
}

int Play(const LaunchOptions& options) {
    CatchQuitSignals();
    PrintWarningsWhateverThePlatform();
    const SaveFolder saveFolder(options.saveDir.empty() ? SaveFolder::UserDefault() : options.saveDir);
    const engine::EngineOptions engineOptions = MakeEngineOptions(options, saveFolder);
    RefuseFaultyContent(engineOptions);
    engine::Graphics graphics({"Tarnwick", options.width, options.height});
    engine::Engine engine(engineOptions);
    graphics.FitScreenToWindow();
    StartGame(options);
    // The one service that this machine may really have.
    device::Current().haptics = std::make_shared<device::RumbleHaptics>();
    RunWindowLoop(engine, graphics);
    return EXIT_SUCCESS;
}

int Main(int argc, char** argv) {
    LaunchOptions options{.seed = std::random_device{}()};
    bool checkData = false;
    CommandLine commandLine(kProgram, "Tarnwick: merge your soldiers, stop the arrow, watch them fight.", options);
    commandLine.AddFlag("--check-data", checkData, "Load all the content, list what is wrong with it, and end");
    if (const std::optional<int> status = commandLine.Parse(argc, argv)) return *status;
    // A developer's command, read on the terminal.
    if (checkData) return RunReportingErrors(kProgram, [&] { return CheckData(options); });
    return Play(options);
}

}  // namespace
}  // namespace app

int main(int argc, char** argv) {
    return app::RunReportingErrors(
        app::kProgram, [&] { return app::Main(argc, argv); }, /*alsoOnDesktop=*/true);
}
