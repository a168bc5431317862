/*
 * Throws random input at the game through a Player until enough game time has passed. Play repeats
 * Move, which picks one habit from a weighted table; the habits get their targets from the Any
 * helpers, which fall back to a random point of the screen. Every choice is drawn from dice_, so a
 * run can be repeated only while the order of the draws holds: one draw added or moved changes all
 * that come after it.
 */
#include "tools/playtest/Monkey.h"

#include "device/standin/StandIns.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/ui/UiEvents.h"
#include "game/board/PlayerDrapScene.h"
#include "game/foundation/player/PlayerData.h"
#include "tools/playtest/FollowHand.h"

namespace playtest {
namespace {

using device::AdsMode;
using device::StoreMode;

constexpr char kQuitQuestion[] = "UIQuitGameConfirm(Clone)";
constexpr char kAltar[] = "Altar(Clone)";
constexpr int kSecondFinger = 1;
/// In seconds: from a glance at another program to a month.
constexpr double kAbsences[] = {0, 1, 20, 200, 4'000, 90'000, 2'600'000};
// Ready stands here twice, so Pick gives it half the time, and Empty and Broken a quarter each.
constexpr AdsMode kAdsModes[] = {AdsMode::Ready, AdsMode::Ready, AdsMode::Empty, AdsMode::Broken};
// Among these are a negative number, one too large for 64 bits, a format placeholder, a markup tag
// and a character of several bytes.
constexpr const char* kTexts[] = {"7", "-1", "99999999999999999999", "{0}", "<b>", "剑"};

// Counts game steps, not real time, so the length of a run does not depend on the speed of the
// machine.
double Now() {
    return static_cast<double>(Time::Frame()) / Time::kStepsPerSecond;
}

}  // namespace

Monkey::Monkey(Player& player) : player_(player), dice_(player.GetStats().stateHash + Time::Frame()) {}

void Monkey::Play(double seconds) {
    const device::StandInControls before = device::StandIns();
    for (const double end = Now() + seconds; Now() < end;) {
        Move();
        // Asked after each move, because the next one could tap a control of the question.
        // PressBack is one of the moves that send Escape themselves.
        if (player_.IsActive(kQuitQuestion)) player_.PressKey(Key::Escape);
    }
    // Puts back the two settings that UpsetServices changes, and leaves the other controls alone.
    device::StandIns().ads = before.ads;
    device::StandIns().store = before.store;
}

void Monkey::Move() {
    struct Habit {
        int percent;
        void (Monkey::*act)();
    };
    // The percentages must add up to 100. With less, some rolls would find no habit and pass
    // without a move; with more, the last habits would lose their share.
    static constexpr Habit kHabits[] = {
        {30, &Monkey::TapControl},   {6, &Monkey::MashControls},        {5, &Monkey::TapAnywhere},
        {11, &Monkey::DragPiece},    {3, &Monkey::DragAnywhere},        {4, &Monkey::DragAndBeDisturbed},
        {7, &Monkey::ObeyHand},      {20, &Monkey::Hesitate},           {4, &Monkey::Watch},
        {2, &Monkey::PressBack},     {1, &Monkey::TypeSomething},       {2, &Monkey::GoAway},
        {2, &Monkey::UpsetServices}, {3, &Monkey::TapWithSecondFinger},
    };
    int roll = dice_.Range(0, 100);
    // Takes each share off the roll until it falls below zero. A roll of 33 leaves 3 after
    // TapControl's 30, then -3 after the 6 of MashControls, which is chosen.
    for (const auto& [percent, act] : kHabits)
        if ((roll -= percent) < 0) return (this->*act)();
}

void Monkey::TapControl() {
    player_.Tap(AnyControl());
}

/// Aims at what was there before the first tap, as an impatient thumb does.
void Monkey::MashControls() {
    const Vec2 targets[] = {AnyControl(), AnyControl()};
    for (int taps = dice_.Range(2, 6); taps > 0; --taps) player_.Tap(Pick(targets));
}

void Monkey::TapAnywhere() {
    player_.Tap(AnyPoint());
}

void Monkey::DragPiece() {
    // Drawn in a statement of its own, because C++ does not fix the order in which arguments are
    // evaluated, and the order of the draws must not vary between compilers.
    const Place piece = AnyPiece();
    player_.Drag(piece, AnyDropPlace());
}

void Monkey::DragAnywhere() {
    const Vec2 from = OneIn(2) ? AnyControl() : AnyPoint();
    player_.Drag(from, AnyPoint());
}

// Keeps the main finger down from Press to Release while something else happens, sometimes after
// the piece has been moved. The second finger is listed twice, so it comes up in two cases out of
// five.
void Monkey::DragAndBeDisturbed() {
    static constexpr void (Monkey::*kDisturbances[])() = {&Monkey::TapWithSecondFinger, &Monkey::TapWithSecondFinger,
                                                          &Monkey::PressBack, &Monkey::GoAway, &Monkey::Watch};
    player_.Press(OneIn(3) ? AnyControl() : AnyPiece());
    if (OneIn(2)) player_.MoveTo(AnyDropPlace());
    (this->*Pick(kDisturbances))();
    player_.Release();
}

void Monkey::TapWithSecondFinger() {
    const Vec2 point = OneIn(4) ? player_.Locate(AnyPiece()) : AnyControl();
    // Fed to Input directly under its own finger number, since the main finger may be down at this
    // moment: DragAndBeDisturbed calls this in the middle of a hold.
    Input::FeedTouchDown(kSecondFinger, point);
    Input::FeedTouchUp(kSecondFinger, point);
    player_.Wait(0.1);
}

void Monkey::ObeyHand() {
    try {
        FollowHand(player_);
    } catch (const PlayError&) {
        // The hand points at something that is still sliding in.
        Hesitate();
    }
}

void Monkey::Hesitate() {
    player_.Wait(dice_.Range(0.0f, 0.8f));
}

void Monkey::Watch() {
    player_.Wait(dice_.Range(1.0f, 8.0f));
}

void Monkey::PressBack() {
    player_.PressKey(Key::Escape);
    Hesitate();
}

void Monkey::TypeSomething() {
    player_.Type(Pick(kTexts));
    player_.PressKey(OneIn(2) ? Key::Enter : Key::Backspace);
}

void Monkey::GoAway() {
    player_.Away(Pick(kAbsences));
}

void Monkey::UpsetServices() {
    device::StandIns().ads = Pick(kAdsModes);
    device::StandIns().store = OneIn(3) ? StoreMode::Broken : StoreMode::Working;
}

Vec2 Monkey::AnyPoint() {
    // Braces evaluate from left to right, so x is drawn before y with any compiler.
    return {static_cast<float>(dice_.Range(0, Screen::Width())), static_cast<float>(dice_.Range(0, Screen::Height()))};
}

Vec2 Monkey::AnyControl() {
    std::vector<Vec2> points;
    for (const UiEvents::ReachableControl& control : UiEvents::ReachableControls())
        points.push_back(control.screenPoint);
    if (const std::optional<Vec2> altar = player_.TryLocate(kAltar)) points.push_back(*altar);
    return points.empty() ? AnyPoint() : Pick(points);
}

Place Monkey::AnyPiece() {
    if (!PlayerDrapScene::Existing()) return AnyPoint();
    const SoldierList& army = PlayerData::Instance()->SoldierModels();
    return army.empty() ? AnyPoint() : OrAnyPoint(Cell{Pick(army)->index});
}

// An eighth of the drops aim at the altar, 7/24 at any cell, empty ones included, and the
// remaining 7/12 at a soldier's cell, which may be the one the drag started from.
Place Monkey::AnyDropPlace() {
    if (OneIn(8)) return OrAnyPoint(kAltar);
    return OneIn(3) ? OrAnyPoint(Cell{dice_.Range(0, PlayerDrapScene::kCellCount)}) : AnyPiece();
}

// Returns the place itself and not the point just found, because Locate gives another point once a
// piece is held.
Place Monkey::OrAnyPoint(const Place& place) {
    return player_.TryLocate(place) ? place : AnyPoint();
}

}  // namespace playtest
