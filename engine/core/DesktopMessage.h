#pragma once

#include <optional>
#include <string>

/// A message box of the desktop, for a person who started the program from a launcher and sees no standard error.
namespace engine::DesktopMessage {

/// Waits until the person closes it, and gives nothing. When there is no box to show, gives SDL's reason at once.
/// The text's line breaks stay, and its long lines are broken to fit the smallest screens.
std::optional<std::string> ShowError(const std::string& title, const std::string& text);

}  // namespace engine::DesktopMessage
