#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class JsonNode;

/// A corner of a flat-shaded triangle, laid out to be uploaded as it is (32 bytes).
struct ModelVertex {
    Vec3 position;  ///< In model space, at rest.
    Vec3 normal;
    std::array<std::uint8_t, 4> color{};  ///< Red, green, blue, alpha.
    std::uint8_t part = 0;                ///< Index into Model::parts.
    std::uint8_t team = 0;                ///< 255: `color` is a shade, to be multiplied by the material's colour.
    std::uint8_t glow = 0;                ///< 255: the light does not shade it.
    std::uint8_t padding = 0;
};

/// A rigid piece of a model, which an Animator moves about its pivot.
struct ModelPart {
    std::string name;
    int parent = -1;  ///< Comes earlier in the list; -1 for the root alone.
    Vec3 pivot;       ///< In model space, at rest.
};

/// The triangles of data/models/<path>.json (see docs/animation.md), built once and good for the whole run.
struct Model {
    static constexpr int kMaxParts = 16;

    /// Throws a ContentError for a missing or broken file.
    static const Model& Load(std::string_view path);

    int TriangleCount() const { return static_cast<int>(vertices.size() / 3); }
    /// -1 when there is none.
    int FindPart(std::string_view name) const;

    std::string path;
    /// Three to a triangle. cross(b - a, c - a) points outwards, so a front face is clockwise on the screen.
    std::vector<ModelVertex> vertices;
    /// The first is "root": the whole model, pivoting about its origin.
    std::vector<ModelPart> parts;
    /// At rest.
    Bounds bounds;
};

/// As a field a model is written as its path.
void ReadJson(const JsonNode& node, const Model*& value);

/// Builds every model and returns what is wrong with them.
std::vector<std::string> CheckModels();

}  // namespace engine
