/*
 * Keeps the few values from which the whole course of an effect follows. Begin sets the start, the
 * age at which emission ends and the seed; Stop brings that end closer, while Clear and disabling
 * drop the play. Age and IsPlayingItself derive the rest from the clock, so no particle is stored
 * or counted. OnLateFrame records the emitter's path and switches a finished object off.
 */
#include "engine/render/ParticleSystem.h"

#include <limits>

#include "engine/core/RunState.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

// The message in ParticleStyle::Describe repeats this number, so the two must change together.
constexpr int kMostParticles = 2000;
constexpr float kShortestLoop = 0.05f;

/// Tells one playing from the next, without touching the game's random stream.
RunStatic<std::uint64_t> playCount;

}  // namespace

REGISTER_COMPONENT(ParticleSystem);

void ReadJson(const JsonNode& node, Spread& spread) {
    Vec2 range;
    ReadJson(node, range);
    if (range.x > range.y) node.Fail("expected [min, max]");
    spread = {range.x, range.y};
}

void ParticleStyle::Describe(Fields& fields) {
    fields.Optional("delay", delay);
    fields.Optional("duration", duration);
    fields.Optional("loop", loop);
    fields.Optional("burst", burst);
    fields.Optional("rate", rate);

    fields.Choice("shape", shape, {"sphere", "hemisphere", "cone", "circle", "ring", "box"});
    fields.Optional("radius", radius);
    fields.Optional("angle", angle);
    fields.Optional("box", box);

    fields.Optional("lifetime", lifetime);
    fields.Optional("speed", speed);
    fields.Optional("velocity", velocity);
    fields.Optional("gravity", gravity);
    fields.Optional("drag", drag);
    fields.Optional("worldSpace", worldSpace);

    fields.Optional("sprite", sprite);
    fields.Choice("facing", facing, {"camera", "stretched", "flat"});
    fields.Optional("stretch", stretch);
    fields.Optional("additive", additive);
    fields.Optional("size", size);
    fields.Optional("rotation", rotation);
    fields.Optional("spin", spin);
    fields.Optional("color", color);
    fields.Optional("colors", colors);
    fields.Optional("sizeOverLife", sizeOverLife);
    fields.Optional("alphaOverLife", alphaOverLife);
    fields.Optional("colorOverLife", colorOverLife);

    // Drawing divides a particle's age by its lifetime.
    fields.Check(lifetime.min > 0, "expected a lifetime above 0");
    fields.Check(delay >= 0 && duration >= 0 && burst >= 0 && rate >= 0 && drag >= 0,
                 "expected no negative delay, duration, burst, rate or drag");
    // With emission ending at age 0, the rate would give just the particle born at 0.
    fields.Check(rate == 0 || loop || duration > 0, "expected a duration or a loop for the rate");
    const bool repeatsBurst = loop && burst > 0;
    fields.Check(!repeatsBurst || duration >= kShortestLoop, "expected a duration, after which the burst repeats");
    // Bursts overlap when particles outlive the loop: a lifetime of 2.5 with a duration of 1 gives
    // 3 at once, so a burst of 100 and a rate of 40 count as 300 + 100.
    const float burstsAlive = repeatsBurst ? std::ceil(lifetime.max / duration) : 1;
    fields.Check(static_cast<float>(burst) * burstsAlive + rate * lifetime.max <= kMostParticles,
                 "expected at most 2000 particles at a time");
}

// Play calls Begin only through this, so the walk has to include this system's own object.
template <class Visit>
void ParticleSystem::ForSystemsBelow(Visit visit) const {
    Owner()->Walk(Search::ActiveOnly, [&](const SceneObject& object) {
        for (const auto& component : object.Components())
            if (auto* system = dynamic_cast<ParticleSystem*>(component.get()); system && system->IsRunning())
                visit(*system);
    });
}

void ParticleSystem::Play() {
    ForSystemsBelow([](ParticleSystem& system) {
        // A system in its delay has a negative age and is left alone. A restart drops the
        // particles still in the air, as the start and the seed change.
        if (!system.started_ || system.Age() >= system.emitUntil_) system.Begin();
    });
}

void ParticleSystem::Stop() {
    ForSystemsBelow([](ParticleSystem& system) {
        system.emitUntil_ = std::min(system.emitUntil_, system.Age());
        // Stopped during the delay: nothing has been born, so there is nothing to play out.
        if (system.emitUntil_ < 0) system.started_ = false;
    });
}

void ParticleSystem::Clear() {
    ForSystemsBelow([](ParticleSystem& system) { system.started_ = false; });
}

bool ParticleSystem::IsPlaying() const {
    bool playing = IsPlayingItself();
    if (!playing) ForSystemsBelow([&](const ParticleSystem& system) { playing |= system.IsPlayingItself(); });
    return playing;
}

void ParticleSystem::Describe(Fields& fields) {
    Renderer::Describe(fields);
    style.Describe(fields);
    fields.Optional("playOnEnable", playOnEnable);
    fields.Optional("deactivateWhenFinished", deactivateWhenFinished);
}

void ParticleSystem::OnEnabled() {
    Renderer::OnEnabled();
    if (playOnEnable) Begin();
}

void ParticleSystem::OnDisabled() {
    Renderer::OnDisabled();
    started_ = false;
}

void ParticleSystem::OnLateFrame() {
    if (!started_) return;
    // The oldest living particle needs the path as far back as the longest lifetime.
    if (style.worldSpace) path_.Record(Time::Now(), Owner()->Position(), style.lifetime.max);
    if (deactivateWhenFinished && !IsPlaying()) Owner()->SetActive(false);
}

void ParticleSystem::Begin() {
    started_ = true;
    startTime_ = Time::Now() + style.delay;
    emitUntil_ = style.loop ? std::numeric_limits<double>::infinity() : style.duration;
    seed_ = ++*playCount;
    // Otherwise new particles could start from places recorded in the last play.
    path_.Clear();
}

double ParticleSystem::Age() const {
    return Time::Now() - startTime_;
}

bool ParticleSystem::IsPlayingItself() const {
    // A duration of 2 with lifetimes up to 1.5 plays until age 3.5. The delay counts as playing
    // too, since the age is negative then.
    return started_ && Age() < emitUntil_ + style.lifetime.max;
}

}  // namespace engine
