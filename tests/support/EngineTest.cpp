/*
 * Starts a fresh engine for each test, on a throwaway save folder and with the log recorded. The
 * fixture's folder and log capture are built before the engine and destroyed after it, so errors
 * logged while the engine shuts down are still caught. Tests then add objects from JSON text and
 * move time on step by step.
 */
#include "tests/support/EngineTest.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/scene/Template.h"

namespace tests {

using namespace engine;

std::string SourcePath(std::string_view path) {
    return TARNWICK_SOURCE_DIR "/" + std::string(path);
}

TempDir::TempDir() : path_(std::filesystem::temp_directory_path() / "tarnwick-XXXXXX") {
    // mkdtemp writes the chosen name over the six X's in place, so path_ holds the real folder
    // afterwards.
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

struct LogCapture::Lines {
    std::mutex mutex;
    std::vector<std::string> all;
    std::vector<std::string> unclaimedErrors;
};

LogCapture::LogCapture() : lines_(std::make_shared<Lines>()) {
    // The sink shares ownership of the lines instead of holding this, so they live as long as the
    // sink does.
    Log::SetSink([lines = lines_](Log::Level level, std::string_view text) {
        const std::lock_guard lock(lines->mutex);
        lines->all.emplace_back(text);
        if (level == Log::Level::Error) lines->unclaimedErrors.emplace_back(text);
    });
}

LogCapture::~LogCapture() {
    Log::SetSink({});
    for (const std::string& error : lines_->unclaimedErrors) ADD_FAILURE() << "Unexpected error in the log: " << error;
}

int LogCapture::Count(std::string_view text) const {
    const std::lock_guard lock(lines_->mutex);
    return static_cast<int>(std::ranges::count_if(lines_->all, [&](const auto& line) { return Contains(line, text); }));
}

int LogCapture::TakeErrors(std::string_view text) {
    const std::lock_guard lock(lines_->mutex);
    // Only the unclaimed list shrinks, so Count still finds a claimed error.
    return static_cast<int>(
        std::erase_if(lines_->unclaimedErrors, [&](const auto& line) { return Contains(line, text); }));
}

EngineTest::EngineTest() {
    RestartEngine();
}

void EngineTest::RestartEngine() {
    // Without this, the new engine would be constructed while the old one still exists, on the
    // same save folder.
    engine_.reset();
    engine_ = std::make_unique<Engine>(EngineOptions{.dataFolders = {SourcePath("tests/data"), SourcePath("data")},
                                                     .saveDir = saveDir_.Path(),
                                                     .simulateDates = true});
}

SceneObject* EngineTest::Build(std::string_view json, SceneObject* parent) {
    // The number makes each name new, Built1 and then Built2, so no text replaces an earlier one.
    const std::string path = Format("Built{0}", ++built_);
    Resources::Override("templates/" + path + ".json", std::string(json));
    return Template::Require(path).Instantiate(parent);
}

void EngineTest::Step(int steps) {
    for (int step = 0; step < steps; ++step) engine_->Step();
}

}  // namespace tests
