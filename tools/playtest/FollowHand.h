#pragma once

namespace playtest {

class Player;

/// The tutorial's hand is on the screen. A swiping hand vanishes for a moment after each pass.
bool IsHandShown(const Player& player);

/// Does what the tutorial's hand asks for, as a player copies it: taps where it points, or picks up what its swipe
/// starts on and brings that, as it is drawn, over the place of the field where the swipe ends. Waits at most `seconds`
/// for the hand, and is false when none has come.
bool FollowHand(Player& player, double seconds = 0);

}  // namespace playtest
