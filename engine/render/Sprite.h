#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Atlas.h"

namespace engine {

class JsonNode;

/// The image data/sprites/<path>.svg. Cheap to copy, and good for the whole run. As a field it is written as its path
/// ("" for none). The file's root element gives `width` and `height` in canvas units, and for a nine-slice image
/// data-border="left bottom right top". Nothing is rasterised until it is drawn.
class Sprite {
public:
    Sprite() = default;

    /// Empty when there is no such file; throws a ContentError for a broken one.
    static Sprite Load(std::string_view path);
    /// Throws a ContentError for a missing file too.
    static Sprite Require(std::string_view path);

    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const Sprite&) const = default;
    /// The file's name, without folder and extension. An empty sprite has no name, size or border.
    const std::string& Name() const;
    Vec2 Size() const;
    /// Left, bottom, right, top.
    Vec4 Border() const;

    /// The image with at least that many pixels to a unit of its size. Call it while drawing, in every frame; not for
    /// an empty sprite.
    AtlasRegion Region(float pixelsPerUnit) const;
    /// Has every sprite that has no raster yet made at that scale, a few in each frame, so that a window's first
    /// frame finds them all. Call it while drawing; asking twice for about the same scale changes nothing.
    static void PrepareAll(float pixelsPerUnit);

private:
    struct Data;
    struct Library;
    explicit Sprite(Data* data) : data_(data) {}

    Data* data_ = nullptr;
};

void ReadJson(const JsonNode& node, Sprite& value);

/// Loads every sprite and material, and returns what is wrong with them.
std::vector<std::string> CheckSpritesAndMaterials();

}  // namespace engine
