#pragma once

#include <span>

namespace externallib {

struct Point {
    double x = 0, y = 0;

    Point Subtract(Point p) const { return {x - p.x, y - p.y}; }
    double Distance(Point p) const;
    double Cross(Point p) const { return x * p.y - y * p.x; }
};

struct Circle {
    /// Stands for no circle.
    static const Circle INVALID;
    /// Forgives the rounding of a point that lies on the rim.
    static constexpr double MULTIPLICATIVE_EPSILON = 1 + 1e-14;

    Point c;
    double r = 0;

    bool IsValid() const { return r >= 0; }
    bool Contains(Point p) const { return c.Distance(p) <= r * MULTIPLICATIVE_EPSILON; }
    bool Contains(std::span<const Point> points) const;
};

/// The smallest circle around a set of points, by Welzl's method: expected linear time.
class SmallestEnclosingCircle {
public:
    /// INVALID for no points.
    static Circle MakeCircle(std::span<const Point> points);
    /// The smallest one with `p` on its rim.
    static Circle MakeCircleOnePoint(std::span<const Point> points, Point p);
    /// The smallest one with `p` and `q` on its rim.
    static Circle MakeCircleTwoPoints(std::span<const Point> points, Point p, Point q);
    static Circle MakeDiameter(Point a, Point b);
    /// INVALID for points in a line.
    static Circle MakeCircumcircle(Point a, Point b, Point c);
};

}  // namespace externallib
