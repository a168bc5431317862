/*
 * Evaluates easings and point curves, and reads both from JSON. Most shapes come from a few "in"
 * formulas: an "out" is the same one turned round, 1 - in(1 - t), and InOut joins two halves. A
 * Curve uses its easing only while it has no points.
 */
#include "engine/tween/Ease.h"

#include "engine/scene/Fields.h"

namespace engine {
namespace {

constexpr float kOvershoot = 1.70158f;

float Back(float t, float overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}
// Starts at 2^-10, about 0.001, and not at 0; Evaluate answers for the ends itself.
float Expo(float t) {
    return std::exp2(10 * (t - 1));
}
float Quad(float t) {
    return t * t;
}
float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}

/// The first half of an "in" function, then its mirror image.
template <class In>
float InOut(In in, float t) {
    // With Quad, 0.25 gives 0.125 and 0.75 gives 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float Bounce(float t) {
    // A parabola with its lowest point at middle / 2.75. Neighbouring arcs meet at a height of 1.
    const auto arc = [t](float middle, float lowest) { return 7.5625f * Quad(t - middle / 2.75f) + lowest; };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // Makes both ends exact, and holds a t outside 0..1 at the nearer end.
    if (t <= 0 || t >= 1) return Clamp01(t);
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InSine: return Sine(t);
        case Ease::OutSine: return 1 - Sine(1 - t);
        case Ease::InOutSine: return InOut(Sine, t);
        case Ease::InQuad: return Quad(t);
        case Ease::OutQuad: return 1 - Quad(1 - t);
        case Ease::InOutQuad: return InOut(Quad, t);
        case Ease::InExpo: return Expo(t);
        case Ease::OutExpo: return 1 - Expo(1 - t);
        case Ease::InOutExpo: return InOut(Expo, t);
        case Ease::InBack: return Back(t, kOvershoot);
        case Ease::OutBack: return 1 - Back(1 - t, kOvershoot);
        case Ease::InOutBack: return InOut([](float u) { return Back(u, kOvershoot * 1.525f); }, t);
        case Ease::OutElastic: return 1 - Expo(1 - t) * std::cos(t * 2 * kPi / 0.3f);
        case Ease::OutBounce: return Bounce(t);
    }
    return t;
}

void ReadJson(const JsonNode& node, Ease& ease) {
    // In the order of the enum, as the index is cast to it.
    static constexpr std::string_view kNames[] = {"Linear",  "InSine",    "OutSine",   "InOutSine",  "InQuad",
                                                  "OutQuad", "InOutQuad", "InExpo",    "OutExpo",    "InOutExpo",
                                                  "InBack",  "OutBack",   "InOutBack", "OutElastic", "OutBounce"};
    ease = static_cast<Ease>(Fields::IndexOf(node, kNames));
}

float Curve::operator()(float t) const {
    if (points_.empty()) return Evaluate(ease_, t);
    // The first point later than t, so the divisor below is never zero. Of two points at one time
    // the second counts from that time on, which makes a jump.
    const auto next = std::ranges::upper_bound(points_, t, {}, [](Vec2 point) { return point.x; });
    if (next == points_.begin()) return next->y;
    const Vec2 previous = *std::prev(next);
    if (next == points_.end()) return previous.y;
    return Lerp(previous.y, next->y, (t - previous.x) / (next->x - previous.x));
}

void ReadJson(const JsonNode& node, Curve& curve) {
    if (node.IsString()) {
        Ease ease{};
        ReadJson(node, ease);
        curve = ease;
        return;
    }
    std::vector<Vec2> points(node.Size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        ReadJson(node.At(i), points[i]);
        // The search in Curve relies on this order. Equal times pass.
        if (i > 0 && points[i].x < points[i - 1].x) node.At(i).Fail("expected the points in rising order of time");
    }
    curve = Curve(std::move(points));
}

}  // namespace engine
