#pragma once

namespace tests {

/// Asks the X server of $DISPLAY whether the mouse pointer can be seen where it is: whether the cursor that the window
/// under it has chosen has a pixel that is not transparent.
bool IsCursorShown();

}  // namespace tests
