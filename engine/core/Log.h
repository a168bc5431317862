#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Format.h"

/// The engine log, on standard error. Any thread may write to it. A text without arguments is logged as it stands.
namespace engine::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view text);

template <class... Args>
void Write(Level level, std::string_view pattern, const Args&... args) {
    Write(level, Format(pattern, args...));
}
template <class... Args>
void Info(std::string_view pattern, const Args&... args) {
    Write(Level::Info, pattern, args...);
}
template <class... Args>
void Warning(std::string_view pattern, const Args&... args) {
    Write(Level::Warning, pattern, args...);
}
template <class... Args>
void Error(std::string_view pattern, const Args&... args) {
    Write(Level::Error, pattern, args...);
}

/// Switches standard error on or off. Errors are counted, and a sink is served, either way.
void SetEnabled(bool enabled);
/// Sends every line to the sink instead of standard error, until an empty sink is set.
void SetSink(std::function<void(Level, std::string_view)> sink);
void PrintToStandardError(Level level, std::string_view text);
/// While one lives, information is dropped and only warnings and errors are written: for work whose chatter would
/// bury what matters, such as loading all the content to check it.
class WarningsAndErrorsOnly {
public:
    WarningsAndErrorsOnly();
    WarningsAndErrorsOnly(const WarningsAndErrorsOnly&) = delete;
    ~WarningsAndErrorsOnly();
};

/// Errors logged in this run.
int ErrorCount();
/// Called when a run starts: the log is on, and no error has been counted.
void Reset();

}  // namespace engine::Log
