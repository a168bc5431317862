#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class JsonNode;

/// How a surface is drawn: data/materials/<path>.json. This is a cheap handle, good for the whole run; all who hold
/// the same material see a change of it. An empty one means the renderer's usual look, and ignores changes.
/// As a field it is written as its path.
class Material {
public:
    enum class Shader {
        Lit,
        Unlit,
        Transparent,
        Additive,
        /// "Custom/UI-Gray": takes the colour out of an image.
        Gray,
        /// "Custom/UI-Hole": leaves out the rectangle at "_Center" with the half sizes "_SliderX" and "_SliderY", all
        /// in canvas units.
        Hole,
    };

    Material() = default;

    /// Throws a ContentError for a missing or broken file.
    static Material Require(std::string_view path);
    /// A new white material; empty when there is no shader of that name.
    static Material FromShader(std::string_view shaderName);

    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const Material&) const = default;
    const std::string& Name() const;
    Shader GetShader() const;

    /// On a model it colours the faces that are marked as team colour; anywhere else it tints everything.
    Color GetColor() const;
    void SetColor(Color color) const;

    /// Zero for a parameter that was never set.
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    Vec4 GetVector(std::string_view name) const;
    void SetFloat(std::string_view name, float value) const { SetVector(name, Vec4{value}); }
    void SetVector(std::string_view name, Vec4 value) const;

private:
    struct Data;
    struct Library;
    explicit Material(Data* data) : data_(data) {}

    Data* data_ = nullptr;
};

void ReadJson(const JsonNode& node, Material& value);

}  // namespace engine
