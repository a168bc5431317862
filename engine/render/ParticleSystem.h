#pragma once

#include <cstdint>

#include "engine/render/PathHistory.h"
#include "engine/render/Ramp.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Each particle draws its own value from the range. Content writes one number or [min, max].
struct Spread {
    float min = 0, max = 0;
};

void ReadJson(const JsonNode& node, Spread& spread);

/// What the particles of one system are like; docs/rendering.md explains each field.
struct ParticleStyle {
    enum class Shape { Sphere, Hemisphere, Cone, Circle, Ring, Box };
    enum class Facing { Camera, Stretched, Flat };

    void Describe(Fields& fields);

    float delay = 0;
    float duration = 0;
    bool loop = false;
    int burst = 0;
    float rate = 0;

    Shape shape = Shape::Sphere;
    float radius = 0;
    float angle = 25;
    Vec3 box{1};

    Spread lifetime{1, 1};
    Spread speed;
    Vec3 velocity;
    float gravity = 0;
    float drag = 0;
    bool worldSpace = false;

    Sprite sprite;
    Facing facing = Facing::Camera;
    float stretch = 0.05f;
    bool additive = false;
    Spread size{1, 1};
    Spread rotation;
    Spread spin;
    Color color;
    std::vector<Color> colors;
    Ramp<float> sizeOverLife;
    Ramp<float> alphaOverLife;
    Ramp<Color> colorOverLife;
};

/// Sparks, smoke, glows and confetti. Nothing is simulated: each particle is a function of the time and its number,
/// worked out when it is drawn. So an undrawn effect costs next to nothing, and behaves the same.
///
/// Play, Stop and IsPlaying include the systems on the objects below this one.
class ParticleSystem : public Renderer {
public:
    /// Starts from the beginning, unless it is still emitting.
    void Play();
    /// Emits no more; the particles in the air live on.
    void Stop();
    /// Stops, and removes the particles too.
    void Clear();
    /// Emitting, or the last particle may still be alive.
    bool IsPlaying() const;

    void Draw(Batch& batch) override;
    void Describe(Fields& fields) override;

    ParticleStyle style;
    bool playOnEnable = true;
    /// Switches the object off once it and the systems below it have played out, which frees a pooled effect.
    bool deactivateWhenFinished = false;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnLateFrame() override;
    void Begin();
    /// Seconds since emission began; negative during the delay.
    double Age() const;
    bool IsPlayingItself() const;
    template <class Visit>
    void ForSystemsBelow(Visit visit) const;

    bool started_ = false;
    double startTime_ = 0;
    /// The age at which emission ends.
    double emitUntil_ = 0;
    std::uint64_t seed_ = 0;
    PathHistory path_;
};

}  // namespace engine
