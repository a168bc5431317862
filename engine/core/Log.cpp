/*
 * Routes log lines from any thread to the sink if one is set, otherwise to standard error while
 * that is enabled. One mutex keeps lines from interleaving.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace engine::Log {
namespace {

std::atomic<bool> isEnabled = true;
std::atomic<int> errorCount = 0;
std::atomic<int> infoHeldBack = 0;
std::mutex sinkMutex;
std::function<void(Level, std::string_view)> currentSink;

}  // namespace

// Errors are counted ahead of the output choice, so a silenced log still counts them. The sink
// runs with the mutex held, so it must not log or call SetSink itself.
void Write(Level level, std::string_view text) {
    if (level == Level::Error) ++errorCount;
    if (level == Level::Info && infoHeldBack > 0) return;
    const std::lock_guard lock(sinkMutex);
    if (currentSink)
        currentSink(level, text);
    else if (isEnabled)
        PrintToStandardError(level, text);
}

void PrintToStandardError(Level level, std::string_view text) {
    const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    // A string_view need not end in a null, so its length is passed as the precision.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.empty() ? "" : text.data());
}

void SetEnabled(bool enabled) {
    isEnabled = enabled;
}

void SetSink(std::function<void(Level, std::string_view)> sink) {
    const std::lock_guard lock(sinkMutex);
    currentSink = std::move(sink);
}

// Counting instead of setting a flag lets these scopes nest: information returns when the last one
// ends.
WarningsAndErrorsOnly::WarningsAndErrorsOnly() {
    ++infoHeldBack;
}

WarningsAndErrorsOnly::~WarningsAndErrorsOnly() {
    --infoHeldBack;
}

int ErrorCount() {
    return errorCount;
}

void Reset() {
    isEnabled = true;
    errorCount = 0;
}

}  // namespace engine::Log
