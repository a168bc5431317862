/*
 * Turns a line of points into a strip of quads that faces the camera. At each point both
 * neighbours shape a mitred edge, and consecutive edges span one quad, so adjoining quads share
 * their corners.
 */
#include "engine/render/Ribbon.h"

#include "engine/render/Batch.h"

namespace engine {
namespace {

/// In widths: a sharper corner is blunted.
constexpr float kLongestMitre = 2;

/// From the middle of the ribbon to its edge, for a width of 2.
Vec3 Sideways(const View& view, Vec3 before, Vec3 point, Vec3 after) {
    const Vec3 sight = view.orthographic ? view.forward : Normalized(point - view.position);
    const Vec3 in = Normalized(glm::cross(point - before, sight));
    const Vec3 out = Normalized(glm::cross(after - point, sight));
    const Vec3 mitre = Normalized(in + out);
    // Dividing by the cosine keeps the width constant around a bend: a right-angled one has 0.71
    // and gets a length of 1.41, while turns beyond 120 degrees stay at 2.
    return mitre / std::max({glm::dot(mitre, in), glm::dot(mitre, out), 1 / kLongestMitre});
}

}  // namespace

void AddRibbon(Batch& batch, std::span<const RibbonPoint> points, bool closed) {
    const int count = static_cast<int>(points.size());
    if (count < 2) return;
    const auto at = [&](int index) -> const RibbonPoint& {
        // An open end is its own neighbour; in a closed ribbon of 4 points, index -1 gives 3 and
        // index 4 gives 0.
        return points[closed ? (index + count) % count : std::clamp(index, 0, count - 1)];
    };

    BatchVertex lastLeft, lastRight;
    for (int i = 0; i < count + (closed ? 1 : 0); ++i) {
        const RibbonPoint& point = at(i);
        const Vec3 side =
            Sideways(batch.GetView(), at(i - 1).position, point.position, at(i + 1).position) * (point.width / 2);
        const BatchVertex left{point.position - side, {}, point.color};
        const BatchVertex right{point.position + side, {}, point.color};
        if (i > 0) batch.AddQuad(Batch::kNoImage, lastLeft, left, right, lastRight);
        lastLeft = left;
        lastRight = right;
    }
}

}  // namespace engine
