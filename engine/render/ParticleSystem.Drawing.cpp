/*
 * Works out a system's particles afresh for each drawing. Draw finds the births whose particles
 * may still be alive and gives each a number, from which StreamOf makes a random stream. Paint
 * takes the particle's values from that stream, computes its flight in closed form and adds one
 * quad. The order of the draws must stay the same from frame to frame, and a new one put in
 * between changes the values after it.
 */
#include <glm/mat3x3.hpp>

#include "engine/core/Random.h"
#include "engine/render/Batch.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

using Shape = ParticleStyle::Shape;
using Facing = ParticleStyle::Facing;

float Pick(RandomStream& random, Spread spread) {
    return random.Range(spread.min, spread.max);
}

/// Where a particle starts and which way it flies, in the emitter's space.
Ray Launch(const ParticleStyle& style, RandomStream& random) {
    const float turn = random.Range(0.f, 2 * kPi);
    const Vec3 outwards{std::cos(turn), 0, std::sin(turn)};
    // Gives a unit vector of height y: 0.6 leaves 0.8 for the horizontal part. Even heights spread
    // the directions evenly over the sphere, and the max keeps rounding from putting a negative
    // number under the root.
    const auto risingBy = [&](float y) { return outwards * std::sqrt(std::max(0.f, 1 - y * y)) + kUp * y; };
    const float area = random.Value();
    switch (style.shape) {
        case Shape::Sphere:
        case Shape::Hemisphere: {
            const Vec3 direction = risingBy(random.Range(style.shape == Shape::Sphere ? -1.f : 0.f, 1.f));
            // The cube root fills the volume evenly: the inner half of the radius holds an eighth
            // of it, so 0.125 gives 0.5. The discs below take the square root for the same reason.
            return {direction * style.radius * std::cbrt(area), direction};
        }
        case Shape::Cone:
            return {outwards * style.radius * std::sqrt(area),
                    risingBy(random.Range(std::cos(style.angle * kDegToRad), 1.f))};
        case Shape::Circle: return {outwards * style.radius * std::sqrt(area), outwards};
        case Shape::Ring: return {outwards * style.radius, outwards};
        case Shape::Box: break;
    }
    return {(Vec3{area, random.Value(), random.Value()} - 0.5f) * style.box, kUp};
}

/// Turns the particles of one system into quads.
class ParticlePainter {
public:
    ParticlePainter(Batch& batch, const ParticleStyle& style, const Mat4& emitter)
        : batch_(batch), style_(style), axes_(emitter), scale_(glm::length(axes_[0])) {
        // Without a sprite the region keeps kNoImage and the quad is square.
        if (!style.sprite) return;
        const Vec2 natural = style.sprite.Size();
        const float growth = style.sizeOverLife.keys.empty() ? 1 : std::ranges::max(style.sizeOverLife.keys);
        // The widest that a particle at the emitter gets on the screen. The ramp is linear between
        // its keys, so the largest key is its peak.
        const float pixels = batch.GetView().PixelsPerUnit(Vec3{emitter[3]}) * scale_ * style.size.max * growth;
        region_ = style.sprite.Region(pixels / natural.x);
        heightPerWidth_ = natural.y / natural.x;
    }

    /// `random` is the particle's own stream, and `origin` the emitter's place for it.
    void Paint(RandomStream random, float age, Vec3 origin) const {
        const float life = age / Pick(random, style_.lifetime);
        if (life >= 1) return;

        const Ray launch = Launch(style_, random);
        const Vec3 velocity = axes_ * (launch.direction * Pick(random, style_.speed) + style_.velocity);
        // Gravity pulls down in the world however the emitter is turned, but grows with its scale.
        const Vec3 pull = kUp * (-style_.gravity * scale_);
        // The exact flight under gravity and a drag that is proportional to the speed.
        const bool dragged = style_.drag > kNoticeableDrag;
        // `kept` is the share of the starting speed that is left, `coasted` its integral over the
        // age, and `fallen` the integral of that. With a drag of 1 at age 2 they are about 0.135,
        // 0.865 and 1.135; without drag they are 1, 2 and 2.
        const float kept = std::exp(-style_.drag * age);
        const float coasted = dragged ? (1 - kept) / style_.drag : age;
        const float fallen = dragged ? (age - coasted) / style_.drag : age * age / 2;
        const Vec3 center = origin + axes_ * launch.origin + velocity * coasted + pull * fallen;

        const float width = Pick(random, style_.size) * style_.sizeOverLife.At(life) * scale_;
        const float startDegrees = Pick(random, style_.rotation);
        const float degrees = startDegrees + Pick(random, style_.spin) * age;
        // The pick from `colors` is the last draw, so adding such a list leaves flight, size and
        // spin as they were.
        Color color = style_.color * style_.colorOverLife.At(life);
        if (!style_.colors.empty())
            color = color * style_.colors[random.Range(0, static_cast<int>(style_.colors.size()))];
        color.a *= style_.alphaOverLife.At(life);
        AddQuad(center, Sides(width, degrees, velocity * kept + pull * coasted), color);
    }

private:
    // Below this, dividing by the drag would lose precision or divide by zero, so the flight
    // counts as free.
    static constexpr float kNoticeableDrag = 0.01f;

    /// The vectors along the image's width and height.
    std::pair<Vec3, Vec3> Sides(float width, float degrees, Vec3 velocity) const {
        const View& view = batch_.GetView();
        const float height = width * heightPerWidth_;
        if (style_.facing == Facing::Stretched) {
            // Only motion across the view stretches the image: a width of 0.2 at a speed of 10
            // with a stretch of 0.05 becomes 0.7 long. Flight straight along the view has no
            // direction here and falls through to the camera's axes.
            const Vec3 across = velocity - view.forward * glm::dot(velocity, view.forward);
            const Vec3 along = Normalized(across);
            if (along != Vec3{})
                return {along * width + across * style_.stretch, glm::cross(view.forward, along) * height};
        }
        const bool flat = style_.facing == Facing::Flat;
        const Vec3 right = flat ? Normalized(axes_[0]) : view.right;
        const Vec3 up = flat ? Normalized(axes_[2]) : view.up;
        const float cosine = std::cos(degrees * kDegToRad), sine = std::sin(degrees * kDegToRad);
        return {(right * cosine + up * sine) * width, (up * cosine - right * sine) * height};
    }

    void AddQuad(Vec3 center, const std::pair<Vec3, Vec3>& sides, Color color) const {
        const auto corner = [&](float x, float y) {
            return BatchVertex{center + sides.first * (x - 0.5f) + sides.second * (y - 0.5f), region_.Uv({x, y}),
                               color};
        };
        batch_.AddQuad(region_.page, corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1));
    }

    Batch& batch_;
    const ParticleStyle& style_;
    // Must stand before `scale_`, whose initializer reads it.
    glm::mat3 axes_;
    float scale_;
    AtlasRegion region_{Batch::kNoImage};
    float heightPerWidth_ = 1;
};

/// A stream for one particle: neighbouring numbers must not give like values.
RandomStream StreamOf(std::uint64_t play, std::int64_t particle) {
    // Multiplying by an odd number loses nothing modulo 2^64, so no two particles of one play get
    // the same seed.
    constexpr std::uint64_t kOddA = 0xD1342543DE82EF95, kOddB = 0xA0761D6478BD642F;
    return RandomStream{play * kOddA ^ static_cast<std::uint64_t>(particle) * kOddB};
}

}  // namespace

void ParticleSystem::Draw(Batch& batch) {
    const double age = Age();
    if (!IsPlayingItself() || age < 0 || (style.burst == 0 && style.rate == 0)) return;
    batch.SetMaterial(GetMaterial());
    if (style.additive) batch.SetAdditive();

    const ParticlePainter painter(batch, style, Owner()->WorldMatrix());
    const Vec3 here = Owner()->Position();
    const bool leavesBehind = style.worldSpace && !path_.IsEmpty();
    const auto paint = [&](std::int64_t number, double birth) {
        const Vec3 origin = leavesBehind ? path_.At(startTime_ + birth) : here;
        painter.Paint(StreamOf(seed_, number), static_cast<float>(age - birth), origin);
    };
    // Calls `emit(index, birth)` for the recent ones of a series of births, `period` seconds apart.
    const auto forBirths = [&](double period, auto emit) {
        // Skips births older than the longest lifetime: at age 5, with lifetimes up to 2 and a
        // period of 0.5, the loop runs from index 6, born at 3, to index 10. Paint drops those
        // that drew a shorter life.
        auto index = static_cast<std::int64_t>(std::ceil(std::max(0.0, age - style.lifetime.max) / period));
        for (; static_cast<double>(index) * period <= std::min(age, emitUntil_); ++index)
            emit(index, static_cast<double>(index) * period);
    };
    // The particles of bursts have the negative numbers.
    const auto paintBurst = [&](std::int64_t index, double birth) {
        // With a burst of 3 the first has the numbers -1 to -3 and the second -4 to -6. The rate
        // counts up from 0, so no stream is shared.
        for (int i = 1; i <= style.burst; ++i) paint(-(index * style.burst + i), birth);
    };

    if (style.loop && style.burst > 0 && style.duration > 0)
        forBirths(style.duration, paintBurst);
    else
        paintBurst(0, 0);
    if (style.rate > 0) forBirths(1.0 / style.rate, paint);
}

}  // namespace engine
