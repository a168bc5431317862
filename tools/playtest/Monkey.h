#pragma once

#include "engine/core/Random.h"
#include "tools/playtest/Player.h"

namespace playtest {

/// Plays without any sense, to shake faults loose: taps and drags, second fingers, back keys, pauses, and services that
/// fail at the worst moment. The same game gets the same treatment. The one thing it never does is agree to quit.
class Monkey {
public:
    explicit Monkey(Player& player);

    /// For that much game time, and to the end of its last move. Leaves the services as it found them.
    void Play(double seconds);

private:
    void Move();
    void TapControl();
    void MashControls();
    void TapAnywhere();
    void DragPiece();
    void DragAnywhere();
    void DragAndBeDisturbed();
    void TapWithSecondFinger();
    void ObeyHand();
    void Hesitate();
    void Watch();
    void PressBack();
    void TypeSomething();
    void GoAway();
    void UpsetServices();

    engine::Vec2 AnyPoint();
    /// These give any point when there is no such thing on the screen.
    engine::Vec2 AnyControl();
    Place AnyPiece();
    Place AnyDropPlace();
    Place OrAnyPoint(const Place& place);
    bool OneIn(int count) { return dice_.Range(0, count) == 0; }
    template <class List>
    auto Pick(const List& list) {
        return list[dice_.Range(0, static_cast<int>(std::size(list)))];
    }

    Player& player_;
    /// Its own, so that it draws nothing from the game's stream.
    engine::RandomStream dice_;
};

}  // namespace playtest
