#include "engine/core/DesktopMessage.h"

#include <SDL.h>

namespace engine {

bool DesktopMessage::ShowError(const std::string& title, const std::string& text) {
    // It needs no video subsystem, and fails at once without a display.
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}

}  // namespace engine
