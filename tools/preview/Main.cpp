// Takes pictures of content with the engine alone, for those who make it. See docs/rendering.md.

#include <algorithm>
#include <array>

#include <CLI/CLI.hpp>

#include "Stage.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Engine.h"

namespace {

using namespace engine;

// The initial values are the command line's defaults: with no options given, one picture of 576 by
// 1024 is taken at 0 seconds.
struct Options {
    preview::StageOptions stage;
    std::string output = "preview.png";
    std::array<int, 2> size{576, 1024};
    std::vector<double> times{0};
    std::vector<std::string> dataFolders;
};

// Binds the options to fields by reference, and parsing writes into them later, so the Options
// object must stay in place until then.
void Declare(CLI::App& app, Options& options) {
    preview::StageOptions& stage = options.stage;
    app.add_option("items", stage.items, "Paths of templates, models or sprites; objects as JSON texts or .json files");
    app.add_option("--scene", stage.scene, "A scene to load first");
    app.add_flag("--ui", stage.ui, "Put the items under a canvas");
    app.add_option("-o,--output", options.output, "The PNG; numbered when there are several times");
    // A size of 800x600 is split at the x into 800 and 600, and each number is checked against the
    // range by itself.
    app.add_option("--size", options.size, "WIDTHxHEIGHT")->delimiter('x')->check(CLI::Range(1, 8192));
    app.add_option("--at", options.times, "Seconds: 0.1,0.3")->delimiter(',')->check(CLI::Range(0.0, 3600.0));
    app.add_option("--data-dir", options.dataFolders, "A folder that comes before the project's content");
    app.add_option("--material", stage.material, "For models");
    app.add_option("--animator", stage.animator, "For models");
    app.add_option("--state", stage.state, "What every animator plays");
    app.add_option("--columns", stage.columns, "Of the grid of items");
    app.add_option("--spacing", stage.spacing, "Of the grid; 0 leaves the items where they are");
    app.add_option("--turn", stage.turn, "Turns each item about y; 180 shows the face of a figure");
    app.add_option("--yaw", stage.yaw, "The camera looks along z at 0");
    app.add_option("--pitch", stage.pitch, "The camera looks straight down at 90");
    app.add_option("--fov", stage.fieldOfView);
    app.add_option("--distance", stage.distance, "By default everything just fits");
    app.add_option("--target", stage.target, "X,Y,Z")->delimiter(',');
    app.add_flag("--fog", stage.fog);
    app.add_option("--background", stage.background, "A colour");
    // A list is one word, so that items may follow it.
    for (const char* list : {"--at", "--data-dir"}) app.get_option(list)->allow_extra_args(false);
}

// A single picture keeps the given name. With several, preview.png becomes preview-00.png,
// preview-01.png and so on; a name without .png is kept whole and gets the number and the ending
// appended.
std::string FileFor(const Options& options, std::size_t shot) {
    if (options.times.size() == 1) return options.output;
    return Format("{0}-{1:02}.png", options.output.substr(0, options.output.rfind(".png")), shot);
}

void TakePictures(Options options) {
    // Appended last, so that folders given by --data-dir stay ahead of the project's own.
    options.dataFolders.emplace_back(TARNWICK_DATA_DIR);
    // The engine only moves forward, so the times must ascend. The numbers in the file names
    // therefore follow time and not the order given: for 0.3,0.1 the picture numbered 00 is the
    // one at 0.1.
    std::ranges::sort(options.times);
    // Declared before the engine, and so destroyed after it.
    Graphics graphics({.visible = false});
    Engine engine({.dataFolders = options.dataFolders, .width = options.size[0], .height = options.size[1]});
    preview::BuildStage(options.stage);
    engine.Step();
    for (std::size_t shot = 0; shot < options.times.size(); ++shot) {
        // Advances only by what is still missing: after a picture at 0.1, one at 0.3 needs about
        // 0.2 more. The step before the loop may already have passed the first time, and the
        // maximum then turns a negative difference into 0.
        engine.Advance(std::max(0.0, options.times[shot] - Time::RealNow()));
        graphics.SavePng(FileFor(options, shot));
        const FrameStats stats = graphics.LastFrame();
        fmt::print("{0}: {1} draw calls, {2} triangles\n", FileFor(options, shot), stats.drawCalls, stats.triangles);
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Takes pictures of the game's content.");
    Declare(app, options);
    // Returns from main at once for --help or a bad argument, before any engine exists.
    CLI11_PARSE(app, argc, argv);
    try {
        TakePictures(options);
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "{0}\n", error.what());
        return 1;
    }
    // Errors that were only logged also make the run fail, even though the pictures have been
    // written.
    return Log::ErrorCount() > 0 ? 1 : 0;
}
