#pragma once

#include <functional>
#include <vector>

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {

/// What a Tween handle points to: a stretch of time that drives a value, or other tweens, or nothing but its
/// completion callback. Private to engine/tween.
class TweenState final : public Object {
public:
    /// A value of up to three numbers.
    struct Channel {
        std::function<Vec3()> get;
        std::function<void(Vec3)> set;
        Vec3 end;
        /// Turns the requested end into the real one, once the start is known.
        Vec3 (*resolveEnd)(Vec3 start, Vec3 end) = nullptr;
        Vec3 start;
        bool hasStart = false;
    };

    /// Makes a tween that first advances in the next step.
    static Tween Start(const Object* owner, float seconds, Channel channel, Ease ease = Ease::OutQuad);

    bool IsRunning() const { return IsAlive() && owner_.IsAlive(); }
    bool BelongsTo(const Object& owner) const { return owner_ == owner.GetHandle(); }
    bool IsInSequence() const { return inSequence_; }
    void Kill();
    void Advance();

private:
    friend class Tween;

    struct Member {
        Ref<TweenState> tween;
        double startTime;
    };

    double Span() const { return delay_ + duration_ * std::max(loops_, 1); }
    void AddMember(TweenState& member, double startTime);
    void FixEnds(Vec3 start, Vec3 end);
    /// Shows the tween as it is `time` seconds after its creation, or after its turn in a sequence came.
    void Seek(double time);
    void Show(std::int64_t pass, float progress);
    void ShowMembers(std::int64_t pass, float progress);

    Handle owner_;
    Channel channel_;
    Curve curve_;
    double duration_ = 0;
    double delay_ = 0;
    double elapsed_ = 0;
    int loops_ = 1;
    Loop loopKind_ = Loop::Restart;
    bool realTime_ = false;
    bool inSequence_ = false;
    bool finished_ = false;
    std::int64_t birthFrame_ = 0;
    Handle completionOwner_;
    std::function<void()> completion_;

    std::vector<Member> members_;
    double lastAppendTime_ = 0;
    std::int64_t membersPass_ = 0;
};

}  // namespace engine
