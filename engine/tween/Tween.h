#pragma once

#include <functional>

#include "engine/core/Ref.h"

namespace engine {

class Curve;
class TweenState;
enum class Ease;

enum class Loop {
    Restart,
    Yoyo,         ///< Back and forth.
    Incremental,  ///< Each pass goes on from where the last one ended.
};

/// A running tween, sequence or delayed call (see Tweens.h). True until it completes, is killed or loses its owner;
/// after that every operation does nothing. Set it up in the step that made it: it first advances in the next.
class Tween {
public:
    Tween() = default;
    explicit Tween(Ref<TweenState> state) : state_(state) {}

    explicit operator bool() const;
    /// Stops it where it is, without its completion callback.
    void Kill() const;

    /// Out-quad unless set; a sequence is linear unless set.
    Tween Eased(Ease ease) const;
    Tween Eased(const Curve& curve) const;
    Tween Delayed(float seconds) const;
    /// A count of kForever never completes.
    Tween Loops(int count, Loop kind = Loop::Restart) const;
    static constexpr int kForever = -1;
    /// Ignores the time scale.
    Tween InRealTime() const;
    /// Jumps to the given value at once, and runs from there to the value that the target had.
    Tween From() const;
    /// The call is dropped when its owner has been destroyed.
    Tween OnComplete(const Object* owner, std::function<void()> call) const;

    // For sequences. A tween that is added belongs to the sequence, and takes its start value when its turn comes.

    /// Runs after everything added so far.
    Tween Append(Tween next) const;
    /// Runs alongside the tween appended last.
    Tween Join(Tween other) const;
    Tween AppendWait(float seconds) const;
    Tween AppendCall(std::function<void()> call) const;

private:
    Ref<TweenState> state_;
};

}  // namespace engine
