#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/Math.h"

/// The geometry that models are put together from. Every shape is centred on the origin, unless its points say
/// otherwise, and cross(b - a, c - a) of each triangle points outwards.
namespace engine::Shapes {

/// The faces that content may leave out where nobody sees them.
enum class Face { Other, Top, Bottom, Front, Back };

struct Triangle {
    std::array<Vec3, 3> corners;
    Face face = Face::Other;
};
using Triangles = std::vector<Triangle>;

/// `taper` scales the top's width and depth, and `lean` moves it in x and z.
Triangles Box(Vec3 size, Vec2 taper, Vec2 lean, float bevel);
/// Turns the points (radius, y, shift in z), listed from the bottom up, about the y axis. A full turn has a flat side
/// to the front; a smaller `arc`, in degrees, leaves its gap there.
Triangles Lathe(std::span<const Vec3> profile, int sides, float arc = 360);
Triangles Sphere(Vec3 radii, int sides, int bands);
/// Of height 0, it is one flat face that looks up.
Triangles Ring(float inner, float outer, float height, int sides, float arc);
/// An outline in x and y, of either direction and not crossing itself, given a depth along z.
Triangles Extrude(std::vector<Vec2> outline, float depth);
/// The same with sharp edges: front and back rise to a point over the outline's middle.
Triangles Blade(std::vector<Vec2> outline, float depth);

}  // namespace engine::Shapes
