#pragma once

namespace playtest {

class Player;

/// The tutorial's hand is on the screen. A swiping hand vanishes for a moment after each pass.
bool IsHandShown(const Player& player);

/// Does what the tutorial's hand asks for: taps where it points, or drags along its swipe. Waits at most `seconds` for
/// the hand, and is false when none has come.
bool FollowHand(Player& player, double seconds = 0);

}  // namespace playtest
