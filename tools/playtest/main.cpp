#include <iostream>

#include "app/launch/CommandLine.h"
#include "app/launch/Launch.h"
#include "app/launch/SaveFolder.h"
#include "engine/core/Log.h"
#include "tools/playtest/Interpreter.h"
#include "tools/playtest/Player.h"

namespace playtest {
namespace {

constexpr const char* kProgram = "playtest";

SaveValue ParsePreset(const std::string& text) {
    const std::size_t equals = text.find('=');
    if (equals == 0 || equals == text.npos)
        throw PlayError(engine::Format("--set: expected KEY=JSON, not \"{0}\"", text));
    return {text.substr(0, equals), text.substr(equals + 1)};
}

int Main(int argc, char** argv) {
    app::LaunchOptions options;
    std::vector<std::string> settings;
    app::CommandLine commandLine(kProgram, "Plays Tarnwick without a window, by the commands on standard input.",
                                 options);
    commandLine.AddRepeatable("--set", "KEY=JSON", settings, "Store a save value before the game boots");
    if (const std::optional<int> status = commandLine.Parse(argc, argv)) return *status;

    std::vector<SaveValue> presets;
    std::ranges::transform(settings, std::back_inserter(presets), ParsePreset);
    // A sink is served even on a platform on which the game switches its log off.
    engine::Log::SetSink(engine::Log::PrintToStandardError);

    // As the game does. The tests, which start the game hundreds of times, leave it to the content check's own test.
    {
        const app::SaveFolder scratch("");
        app::RefuseFaultyContent(app::MakeEngineOptions(options, scratch));
    }
    Player player(options, presets);
    const bool allWell = ExecuteAll(player, std::cin, std::cout);
    player.Quit();
    return allWell ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace playtest

int main(int argc, char** argv) {
    return app::RunReportingErrors(playtest::kProgram, [&] { return playtest::Main(argc, argv); });
}
