/*
 * Builds solids as lists of triangles, each tagged with the face it belongs to. Box, Lathe and
 * Sphere stack horizontal loops, which Loft joins with walls and caps; Ring uses the same walls
 * without caps. Extrude and Blade start from an outline in x and y, which Orient first makes
 * counterclockwise. The order of the corners decides which way a triangle looks, so loops and
 * profiles must keep their direction.
 */
#include "engine/render/Shapes.h"

namespace engine::Shapes {
namespace {

using Loop = std::vector<Vec3>;

// Compared with the length of a cross product, which is twice the triangle's area.
constexpr float kLeastArea = 1e-9f;

/// Drops a triangle without area, so that a loop may shrink to a line or a point.
void Add(Triangles& triangles, Vec3 a, Vec3 b, Vec3 c, Face face) {
    if (glm::length(glm::cross(b - a, c - a)) > kLeastArea) triangles.push_back({{a, b, c}, face});
}

void AddQuad(Triangles& triangles, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Face face) {
    Add(triangles, a, b, c, face);
    Add(triangles, a, c, d, face);
}

/// Loops run from z towards x, and end on their first point when they are closed.
void AddWalls(Triangles& triangles, const std::vector<Loop>& loops) {
    // Loops are paired point by point, so they need equal numbers of points. Levels listed from
    // the top down give walls that look inwards, as Ring needs for its inner side.
    for (std::size_t level = 1; level < loops.size(); ++level) {
        const Loop& low = loops[level - 1];
        const Loop& high = loops[level];
        for (std::size_t i = 1; i < low.size(); ++i)
            AddQuad(triangles, low[i - 1], low[i], high[i], high[i - 1], Face::Other);
    }
}

Triangles Loft(const std::vector<Loop>& loops) {
    Triangles triangles;
    AddWalls(triangles, loops);
    const Loop& bottom = loops.front();
    const Loop& top = loops.back();
    // Each cap is a fan from the loop's first point, which suits convex loops. The bottom one
    // takes its corners in reverse to look down.
    for (std::size_t i = 2; i < top.size(); ++i) {
        Add(triangles, top[0], top[i - 1], top[i], Face::Top);
        Add(triangles, bottom[0], bottom[i], bottom[i - 1], Face::Bottom);
    }
    return triangles;
}

std::vector<Loop> Turn(std::span<const Vec3> profile, int sides, float arc) {
    const bool closed = arc >= 360;
    const float step = std::min(arc, 360.f) / static_cast<float>(sides);
    // With 4 sides a full turn starts at 45 degrees, so the side from 315 to 45 faces the front.
    // An arc of 270 runs from 45 to 315 and leaves that quarter open.
    const float first = closed ? step / 2 : (360 - arc) / 2;
    std::vector<Loop> loops;
    for (const Vec3& point : profile) {
        Loop& loop = loops.emplace_back();
        for (int i = 0; i <= sides; ++i) {
            // The modulo gives the last point of a full turn exactly the first one's angle, so
            // rounding leaves no seam.
            const float angle = (first + step * static_cast<float>(closed ? i % sides : i)) * kDegToRad;
            loop.emplace_back(point.x * std::sin(angle), point.y, point.x * std::cos(angle) + point.z);
        }
    }
    return loops;
}

/// A rectangle whose corners are cut off by `cut`.
Loop CutRectangle(Vec2 half, float y, float cut) {
    // With a cut of 0 the corners coincide in pairs, but there are still 9 points, so Box can join
    // cut and uncut loops.
    const float x = half.x, z = half.y;
    return {{x - cut, y, z},  {x, y, z - cut},  {x, y, cut - z}, {x - cut, y, -z}, {cut - x, y, -z},
            {-x, y, cut - z}, {-x, y, z - cut}, {cut - x, y, z}, {x - cut, y, z}};
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Makes the outline run from x towards y.
void Orient(std::vector<Vec2>& outline) {
    float area = 0;
    // Sums up twice the signed area: (0,0), (0,1), (1,1), (1,0) gives -2 and is reversed.
    for (std::size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    if (area < 0) std::ranges::reverse(outline);
}

bool IsEar(const std::vector<Vec2>& outline, Vec2 a, Vec2 b, Vec2 c) {
    // Points on the triangle's edge count as inside. Its own corners are skipped by value, so a
    // repeated point does not block the ear.
    return Cross(b - a, c - b) >= 0 && std::ranges::none_of(outline, [&](Vec2 p) {
               return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                      Cross(a - c, p - c) >= 0;
           });
}

/// Cuts off one ear after another. An outline that crosses itself is left unfinished.
void AddFrontAndBack(Triangles& triangles, std::vector<Vec2> outline, float z) {
    for (std::size_t i = 0; outline.size() >= 3 && i < outline.size();) {
        const std::size_t count = outline.size();
        const Vec2 a = outline[(i + count - 1) % count], b = outline[i], c = outline[(i + 1) % count];
        if (!IsEar(outline, a, b, c)) {
            ++i;
            continue;
        }
        Add(triangles, {a, z}, {b, z}, {c, z}, Face::Front);
        Add(triangles, {a, -z}, {c, -z}, {b, -z}, Face::Back);
        outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(i));
        // The cut changes both neighbouring corners, so one that was rejected before may be an ear
        // now.
        i = 0;
    }
}

}  // namespace

Triangles Box(Vec3 size, Vec2 taper, Vec2 lean, float bevel) {
    const Vec2 half{size.x / 2, size.z / 2};
    const float top = size.y / 2;
    std::vector<Loop> loops{CutRectangle(half - bevel, -top, 0), CutRectangle(half - bevel, top, 0)};
    if (bevel > 0)
        loops.insert(loops.begin() + 1,
                     {CutRectangle(half, bevel - top, bevel), CutRectangle(half, top - bevel, bevel)});

    Triangles flat = Loft(loops);
    Triangles triangles;
    for (auto& [corners, face] : flat) {
        // Exact comparison works because CutRectangle passes half.y on unchanged. It has to come
        // before taper and lean, which move points off that plane.
        if (std::ranges::all_of(corners, [&](Vec3 p) { return p.z == half.y; })) face = Face::Front;
        if (std::ranges::all_of(corners, [&](Vec3 p) { return p.z == -half.y; })) face = Face::Back;
        for (Vec3& p : corners) {
            // Rises from 0 at the bottom to 1 at the top, so a taper of 0.5 scales by 0.75 at half
            // height.
            const float rise = p.y / size.y + 0.5f;
            const Vec2 moved = Vec2{p.x, p.z} * Lerp(Vec2{1}, taper, rise) + lean * rise;
            p = {moved.x, p.y, moved.y};
        }
        // The area is tested again, as a taper of 0 draws the top's corners together.
        Add(triangles, corners[0], corners[1], corners[2], face);
    }
    return triangles;
}

Triangles Lathe(std::span<const Vec3> profile, int sides, float arc) {
    return Loft(Turn(profile, sides, arc));
}

Triangles Sphere(Vec3 radii, int sides, int bands) {
    std::vector<Vec3> profile;
    for (int i = 0; i <= bands; ++i) {
        const float angle = kPi * static_cast<float>(i) / static_cast<float>(bands);
        // The poles get radius 0 outright, since the sine of a rounded pi is not quite 0. Their
        // loops shrink to points, and the caps drop out.
        profile.emplace_back(i % bands == 0 ? 0 : std::sin(angle), -std::cos(angle), 0);
    }
    Triangles triangles = Lathe(profile, sides);
    for (Triangle& triangle : triangles)
        for (Vec3& corner : triangle.corners) corner *= radii;
    return triangles;
}

Triangles Ring(float inner, float outer, float height, int sides, float arc) {
    const float y = height / 2;
    Triangles triangles;
    const auto addBand = [&](Vec3 from, Vec3 to, Face face) {
        const std::size_t first = triangles.size();
        AddWalls(triangles, Turn(std::array{from, to}, sides, arc));
        for (std::size_t i = first; i < triangles.size(); ++i) triangles[i].face = face;
    };
    // A profile that runs from the outside in makes the band look up; the bottom band runs the
    // other way.
    addBand({outer, y, 0}, {inner, y, 0}, Face::Top);
    if (height <= 0) return triangles;
    addBand({outer, -y, 0}, {outer, y, 0}, Face::Other);
    addBand({inner, y, 0}, {inner, -y, 0}, Face::Other);
    addBand({inner, -y, 0}, {outer, -y, 0}, Face::Bottom);
    return triangles;
}

Triangles Extrude(std::vector<Vec2> outline, float depth) {
    Orient(outline);
    const float z = depth / 2;
    Triangles triangles;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        AddQuad(triangles, {a, -z}, {b, -z}, {b, z}, {a, z}, Face::Other);
    }
    AddFrontAndBack(triangles, std::move(outline), z);
    return triangles;
}

Triangles Blade(std::vector<Vec2> outline, float depth) {
    Orient(outline);
    Vec2 middle;
    // The average of the corners. Triangles look outwards only where the outline runs
    // counterclockwise as seen from this point.
    for (const Vec2& point : outline) middle += point / static_cast<float>(outline.size());
    Triangles triangles;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec3 a{outline[i], 0}, b{outline[(i + 1) % outline.size()], 0};
        Add(triangles, a, b, {middle, depth / 2}, Face::Front);
        Add(triangles, b, a, {middle, -depth / 2}, Face::Back);
    }
    return triangles;
}

}  // namespace engine::Shapes
