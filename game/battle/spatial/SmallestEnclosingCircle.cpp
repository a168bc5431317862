/*
 * Grows the circle point by point: one that falls outside the circle so far must lie on the rim of
 * the next, so the search starts again over the points up to it, with that point fixed. MakeCircle
 * hands such a point to MakeCircleOnePoint, and a second one goes on to MakeCircleTwoPoints, which
 * tries the circles through a third. Nothing is kept between calls.
 */
#include "game/battle/spatial/SmallestEnclosingCircle.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace externallib {
namespace {

/// Draws from a stream of its own, seeded by the engine's clock, so that a run stays repeatable.
std::vector<Point> Shuffled(std::span<const Point> points) {
    std::vector<Point> shuffled(points.begin(), points.end());
    engine::RandomStream random(engine::Time::Frame());
    // The order affects the speed, not which circle is the smallest: points sorted outwards would
    // restart the inner searches nearly every time.
    for (int i = static_cast<int>(shuffled.size()) - 1; i > 0; --i)
        std::swap(shuffled[i], shuffled[random.Range(0, i + 1)]);
    return shuffled;
}

double Middle(double a, double b, double c) {
    return (std::min({a, b, c}) + std::max({a, b, c})) / 2;
}

double SquaredLength(Point p) {
    return p.x * p.x + p.y * p.y;
}

}  // namespace

// The radius must be negative, because 0 is a valid circle around a single point.
const Circle Circle::INVALID{{0, 0}, -1};

double Point::Distance(Point p) const {
    return std::sqrt(SquaredLength(Subtract(p)));
}

bool Circle::Contains(std::span<const Point> points) const {
    return std::ranges::all_of(points, [this](Point p) { return Contains(p); });
}

Circle SmallestEnclosingCircle::MakeCircle(std::span<const Point> points) {
    const std::vector<Point> shuffled = Shuffled(points);
    Circle circle = Circle::INVALID;
    for (std::size_t i = 0; i < shuffled.size(); ++i)
        if (!circle.IsValid() || !circle.Contains(shuffled[i]))
            circle = MakeCircleOnePoint(std::span(shuffled).first(i + 1), shuffled[i]);
    return circle;
}

Circle SmallestEnclosingCircle::MakeCircleOnePoint(std::span<const Point> points, Point p) {
    Circle circle{p, 0};
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point q = points[i];
        if (circle.Contains(q)) continue;
        // A radius of 0 means that only `p` and its duplicates came so far, so the first different
        // point spans a diameter with `p`.
        circle = circle.r == 0 ? MakeDiameter(p, q) : MakeCircleTwoPoints(points.first(i + 1), p, q);
    }
    return circle;
}

Circle SmallestEnclosingCircle::MakeCircleTwoPoints(std::span<const Point> points, Point p, Point q) {
    const Circle diameter = MakeDiameter(p, q);
    // Positive to the left of the way from `p` to `q`: with p (0, 0) and q (2, 0), the point (1,
    // 3) gives 2 * 3 - 0 * 1 = 6.
    const auto leftOfLine = [&](Point point) { return q.Subtract(p).Cross(point.Subtract(p)); };

    // On each side of the line, the circle that bulges out farthest.
    Circle left = Circle::INVALID, right = Circle::INVALID;
    for (const Point point : points) {
        if (diameter.Contains(point)) continue;
        const Circle through = MakeCircumcircle(p, q, point);
        if (!through.IsValid()) continue;
        const double side = leftOfLine(point);
        // The farther left the centre lies, the more the circle covers on that side, so the
        // farthest centre takes in the other left points too.
        if (side > 0 && (!left.IsValid() || leftOfLine(through.c) > leftOfLine(left.c))) left = through;
        if (side < 0 && (!right.IsValid() || leftOfLine(through.c) < leftOfLine(right.c))) right = through;
    }

    if (!left.IsValid()) return right.IsValid() ? right : diameter;
    // With points outside the diameter on both sides there are two candidates, and the smaller one
    // wins.
    return !right.IsValid() || left.r <= right.r ? left : right;
}

Circle SmallestEnclosingCircle::MakeDiameter(Point a, Point b) {
    const Point center{(a.x + b.x) / 2, (a.y + b.y) / 2};
    // The centre is rounded, so its two distances may differ a little; the larger keeps both ends
    // inside.
    return {center, std::max(center.Distance(a), center.Distance(b))};
}

Circle SmallestEnclosingCircle::MakeCircumcircle(Point a, Point b, Point c) {
    // Working near the origin keeps the precision.
    const Point origin{Middle(a.x, b.x, c.x), Middle(a.y, b.y, c.y)};
    const Point u = a.Subtract(origin), v = b.Subtract(origin), w = c.Subtract(origin);
    const double divisor = (u.x * (v.y - w.y) + v.x * (w.y - u.y) + w.x * (u.y - v.y)) * 2;
    // The divisor is four times the triangle's signed area, 12 for (0, 0), (2, 0) and (1, 3). It
    // is 0 for points in a line, and must not be divided by.
    if (divisor == 0) return Circle::INVALID;

    const double uu = SquaredLength(u), vv = SquaredLength(v), ww = SquaredLength(w);
    const Point center{origin.x + (uu * (v.y - w.y) + vv * (w.y - u.y) + ww * (u.y - v.y)) / divisor,
                       origin.y + (uu * (w.x - v.x) + vv * (u.x - w.x) + ww * (v.x - u.x)) / divisor};
    return {center, std::max({center.Distance(a), center.Distance(b), center.Distance(c)})};
}

}  // namespace externallib
