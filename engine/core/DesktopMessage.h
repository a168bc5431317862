#pragma once

#include <string>

/// A message box of the desktop, for a person who started the program from a launcher and sees no standard error.
namespace engine::DesktopMessage {

/// Waits until the person closes it. False when there is no desktop to show it on.
bool ShowError(const std::string& title, const std::string& text);

}  // namespace engine::DesktopMessage
