#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/SaveFolderLock.h"

namespace engine {

struct EngineOptions {
    std::vector<std::string> dataFolders;
    std::string saveDir;
    /// The lock that the program holds on the save folder; none when nothing else could write there.
    std::optional<SaveFolderLock::Identity> saveFolderLock;
    std::uint64_t seed = 1;
    int width = 576;
    int height = 1024;
    /// The dates follow the steps instead of the device, for runs that are faster than life.
    bool simulateDates = false;
};

/// One run of the engine, and its frame loop. Only one exists at a time; its end destroys the scene and all per-run
/// state. It neither opens a window nor draws.
class Engine {
public:
    explicit Engine(const EngineOptions& options);
    Engine(const Engine&) = delete;
    /// Without a Quit before it, this is what a killed process leaves behind: nobody gets to save.
    ~Engine();

    /// Advances the game by 1/60 s.
    void Step();
    /// As many steps as make up the time, fewer when the game asks to quit.
    void Advance(double seconds);

    /// Tells the components, when the state changes. The caller stops stepping while the game is paused.
    void SetPaused(bool paused);
    bool IsPaused() const { return paused_; }
    /// Tells the components, once, that the program is about to end.
    void Quit();

private:
    void StepPhysics();

    double physicsLag_ = 0;
    bool paused_ = false;
    bool quit_ = false;
};

}  // namespace engine
