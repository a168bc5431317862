#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

namespace tests {

/// A path below the project's root.
std::string SourcePath(std::string_view path);

/// A new empty folder that is removed with this object.
class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    ~TempDir();

    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

/// Collects the log while it exists. The test fails for every error that it has not claimed with TakeErrors.
class LogCapture {
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    ~LogCapture();

    /// How many lines, of any level, contain the text.
    int Count(std::string_view text) const;
    /// Claims the errors that contain the text, and returns their number.
    int TakeErrors(std::string_view text);

private:
    struct Lines;
    std::shared_ptr<Lines> lines_;
};

/// A running engine with an empty scene and an empty save folder, on tests/data and the shipped content.
class EngineTest : public testing::Test {
protected:
    EngineTest();

    /// Ends the run as a kill would, and starts another on the same save folder.
    void RestartEngine();
    /// Instantiates a template given as text.
    engine::SceneObject* Build(std::string_view json, engine::SceneObject* parent = nullptr);
    void Step(int steps = 1);
    void Advance(double seconds) { engine_->Advance(seconds); }

    TempDir saveDir_;
    LogCapture log_;
    std::unique_ptr<engine::Engine> engine_;

private:
    int built_ = 0;
};

}  // namespace tests
