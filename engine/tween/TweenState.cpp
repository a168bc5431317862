/*
 * Moves values over time, one step per call of Tweens::Advance. The run's list owns the states:
 * each step adds to a state's elapsed time, Seek turns that into a pass and a progress, and Show
 * sets the value or, for a sequence, seeks the members at their own times. A member stays in the
 * list but is moved by its sequence alone. States are erased only after the loop, so callbacks may
 * kill or start tweens during it.
 */
#include "engine/tween/TweenState.h"

#include <memory>

#include "engine/core/RunState.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

/// Keeps a duration such as 0.1f, which is a hair more than six steps, from taking a seventh.
constexpr double kTolerance = 1e-5;

struct TweenList {
    std::vector<std::unique_ptr<TweenState>> tweens;
};

}  // namespace

Tween TweenState::Start(const Object* owner, float seconds, Channel channel, Ease ease) {
    if (!owner) return {};
    TweenState& tween = *PerRun<TweenList>().tweens.emplace_back(std::make_unique<TweenState>());
    tween.owner_ = owner->GetHandle();
    tween.channel_ = std::move(channel);
    tween.curve_ = ease;
    tween.duration_ = std::max(seconds, 0.f);
    tween.birthFrame_ = Time::Frame();
    return Tween{&tween};
}

void TweenState::Kill() {
    Expire();
    for (const Member& member : members_)
        if (member.tween) member.tween->Kill();
}

void TweenState::Advance() {
    // Comes before the other checks, so that a tween without its owner goes even while time stands
    // still.
    if (!IsRunning()) return Kill();
    const float step = realTime_ ? Time::kStep : Time::Delta();
    if (inSequence_ || birthFrame_ == Time::Frame() || step == 0) return;
    elapsed_ += step;
    Seek(elapsed_);
}

void TweenState::Seek(double time) {
    if (finished_ || !IsRunning() || time < delay_ - kTolerance) return;
    if (loops_ == Tween::kForever || time < Span() - kTolerance) {
        // With no delay, 5 seconds into passes of 2 make 2.5: pass 2, half done. A zero duration
        // must not become the divisor.
        const double passes = duration_ > 0 ? std::max(time - delay_, 0.0) / duration_ : 0;
        return Show(static_cast<std::int64_t>(passes), static_cast<float>(passes - std::floor(passes)));
    }
    finished_ = true;
    Show(loops_ - 1, 1);
    if (!IsRunning()) return;
    // A member stays for its sequence's next pass. Any other tween is killed first, so its handle
    // is already false within the callback.
    if (!inSequence_) Kill();
    if (completionOwner_.IsAlive()) RunGuarded(completion_);
}

void TweenState::FixEnds(Vec3 start, Vec3 end) {
    channel_.start = start;
    channel_.end = channel_.resolveEnd ? channel_.resolveEnd(start, end) : end;
    channel_.hasStart = true;
}

void TweenState::Show(std::int64_t pass, float progress) {
    if (!members_.empty()) return ShowMembers(pass, progress);
    if (!channel_.set) return;
    // Read at the first show, so a delayed tween starts from where the target is by then.
    if (!channel_.hasStart) FixEnds(channel_.get(), channel_.end);
    // Odd passes of a yoyo run backwards: a progress of 0.25 becomes 0.75. Incremental adds whole
    // passes: on a linear curve, pass 2 at 0.5 gives 2.5 times the distance.
    float amount = curve_(loopKind_ == Loop::Yoyo && pass % 2 == 1 ? 1 - progress : progress);
    if (loopKind_ == Loop::Incremental) amount += static_cast<float>(pass);
    const Vec3 value = amount == 1 ? channel_.end : channel_.start + (channel_.end - channel_.start) * amount;
    RunGuarded([&] { channel_.set(value); });
}

void TweenState::ShowMembers(std::int64_t pass, float progress) {
    const auto seekAll = [this](double time) {
        for (std::size_t i = 0; i < members_.size() && IsRunning(); ++i)
            if (TweenState* member = members_[i].tween) member->Seek(time - members_[i].startTime);
    };
    // A step can jump over the end of a pass, so the members are first taken to the end of the old
    // one, completion calls included, and then reopened for the new one.
    if (pass != std::exchange(membersPass_, pass)) {
        seekAll(duration_);
        for (const Member& member : members_)
            if (member.tween) member.tween->finished_ = false;
    }
    seekAll(duration_ * curve_(progress));
}

void TweenState::AddMember(TweenState& member, double startTime) {
    member.inSequence_ = true;
    members_.push_back({&member, startTime});
    // Uses the member's length as it is now; a delay or loops set on it later do not lengthen the
    // sequence.
    duration_ = std::max(duration_, startTime + member.Span());
}

Tween::operator bool() const {
    return state_ && state_->IsRunning();
}

void Tween::Kill() const {
    if (state_) state_->Kill();
}

Tween Tween::Eased(Ease ease) const {
    return Eased(Curve{ease});
}

Tween Tween::Eased(const Curve& curve) const {
    if (*this) state_->curve_ = curve;
    return *this;
}

Tween Tween::Delayed(float seconds) const {
    if (*this) state_->delay_ = std::max(seconds, 0.f);
    return *this;
}

Tween Tween::Loops(int count, Loop kind) const {
    if (!*this) return *this;
    state_->loops_ = count < 0 ? kForever : std::max(count, 1);
    state_->loopKind_ = kind;
    return *this;
}

Tween Tween::InRealTime() const {
    if (*this) state_->realTime_ = true;
    return *this;
}

Tween Tween::From() const {
    if (!*this || !state_->channel_.get) return *this;
    const TweenState::Channel& channel = state_->channel_;
    // The ends swap: the given end becomes the start. FixEnds takes copies, which matters as it
    // overwrites channel.end.
    state_->FixEnds(channel.end, channel.get());
    channel.set(channel.start);
    return *this;
}

Tween Tween::OnComplete(const Object* owner, std::function<void()> call) const {
    if (!*this || !call) return *this;
    state_->completionOwner_ = owner->GetHandle();
    state_->completion_ = std::move(call);
    return *this;
}

Tween Tween::Append(Tween next) const {
    // Later joins share this start: after appending 2 seconds and joining 3, the next append
    // starts at 3.
    if (*this) state_->lastAppendTime_ = state_->duration_;
    return Join(next);
}

Tween Tween::Join(Tween other) const {
    // A tween meant for a sequence that is gone must not run by itself.
    if (!*this)
        other.Kill();
    else if (other)
        state_->AddMember(*other.state_, state_->lastAppendTime_);
    return *this;
}

Tween Tween::AppendWait(float seconds) const {
    return Append(TweenState::Start(state_, seconds, {}));
}

Tween Tween::AppendCall(std::function<void()> call) const {
    return Append(Tweens::DelayedCall(state_, 0, std::move(call)));
}

void Tweens::KillAll(const Object* target) {
    if (!target) return;
    for (const auto& tween : PerRun<TweenList>().tweens)
        if (tween->BelongsTo(*target)) tween->Kill();
}

int Tweens::Count() {
    return static_cast<int>(std::ranges::count_if(
        PerRun<TweenList>().tweens, [](const auto& tween) { return tween->IsRunning() && !tween->IsInSequence(); }));
}

void Tweens::SetCapacity(int tweens, int sequences) {
    PerRun<TweenList>().tweens.reserve(tweens + sequences);
}

void Tweens::Advance() {
    auto& tweens = PerRun<TweenList>().tweens;
    // Callbacks can make the list grow, hence the index; the count taken beforehand leaves new
    // tweens to the next step.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) tweens[i]->Advance();
    std::erase_if(tweens, [](const auto& tween) { return !tween->IsAlive(); });
}

}  // namespace engine
