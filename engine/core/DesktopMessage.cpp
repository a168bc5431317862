#include "engine/core/DesktopMessage.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

#include "engine/core/Format.h"

namespace engine {
namespace {

/// In characters. SDL's box asks X for a 12-point font, which the fixed fonts give 7 or 8 px wide: a box of at most
/// about 610 px, inside an 800-pixel screen.
constexpr std::size_t kBoxColumns = 72;
/// Sets the rest of a long line off from the line after it, which is another problem.
constexpr char kContinuation[] = "    ";

/// Gathers every error that SDL sets while it lives. SDL tries one way to show a box after another, and the reason
/// that matters is often not the last one; it shows the X box from a child process, whose errors reach only the
/// pipe's end that it inherits.
class SdlErrors {
public:
    SdlErrors() {
        if (pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) return;
        SDL_LogGetOutputFunction(&output_, &outputData_);
        SDL_LogSetOutputFunction(&Note, &pipe_[1]);
        SDL_LogSetPriority(SDL_LOG_CATEGORY_ERROR, SDL_LOG_PRIORITY_DEBUG);
    }
    SdlErrors(const SdlErrors&) = delete;
    ~SdlErrors() {
        if (pipe_[0] < 0) return;
        SDL_LogSetPriority(SDL_LOG_CATEGORY_ERROR, priority_);
        SDL_LogSetOutputFunction(output_, outputData_);
        for (const int end : pipe_) close(end);
    }

    /// Each different one once, in order; SDL's last one when none came through.
    std::string Join() const {
        std::string notes;
        char buffer[512];
        for (ssize_t count; pipe_[0] >= 0 && (count = read(pipe_[0], buffer, sizeof buffer)) > 0;)
            notes.append(buffer, static_cast<std::size_t>(count));
        std::vector<std::string> errors;
        for (std::string& error : Split(notes, '\n'))
            if (!error.empty() && std::ranges::find(errors, error) == errors.end()) errors.push_back(std::move(error));
        std::string all;
        for (const std::string& error : errors) all += (all.empty() ? "" : "; ") + error;
        return all.empty() ? SDL_GetError() : all;
    }

private:
    static void Note(void* end, int category, SDL_LogPriority, const char* message) {
        if (category != SDL_LOG_CATEGORY_ERROR) return;
        const std::string line = ReplaceAll(message, "\n", " ") + '\n';
        // A full pipe loses the rest, which is no reason to stop.
        [[maybe_unused]] const ssize_t written = write(*static_cast<int*>(end), line.data(), line.size());
    }

    int pipe_[2] = {-1, -1};
    SDL_LogOutputFunction output_ = nullptr;
    void* outputData_ = nullptr;
    SDL_LogPriority priority_ = SDL_LogGetPriority(SDL_LOG_CATEGORY_ERROR);
};

}  // namespace

std::optional<std::string> DesktopMessage::ShowError(const std::string& title, const std::string& text) {
    const std::string lines = WrapLines(text, kBoxColumns, kContinuation);
    const SdlErrors errors;
    // It needs no video subsystem, and fails at once without a display.
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), lines.c_str(), nullptr) == 0) return std::nullopt;
    return errors.Join();
}

}  // namespace engine
