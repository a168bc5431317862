/*
 * Keeps the run's materials in one library and gives out handles that point into it. Require loads
 * a file on first use and finds it by its path afterwards, so equal paths share one set of data.
 * FromShader adds a new entry at each call, which no path leads to.
 */
#include "engine/render/Material.h"

#include <array>
#include <deque>
#include <map>

#include "engine/core/RunState.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

/// In the order of Material::Shader.
constexpr std::array<std::string_view, 6> kShaderNames{"Lit",      "Unlit",          "Transparent",
                                                       "Additive", "Custom/UI-Gray", "Custom/UI-Hole"};

}  // namespace

struct Material::Data {
    void Describe(Fields& fields) {
        JsonNode shaderName;
        fields.Optional("shader", shaderName);
        // The position of the name is the enum's value: "Additive" is at 3, as is
        // Shader::Additive.
        if (shaderName) shader = static_cast<Shader>(Fields::IndexOf(shaderName, kShaderNames));
        fields.Optional("color", color);
        fields.Optional("parameters", parameters);
    }

    std::string name;
    Shader shader = Shader::Lit;
    Color color;
    OrderedMap<std::string, Vec4> parameters;
};

struct Material::Library {
    // A deque leaves its elements in place as it grows at the end, so the pointers in byPath and
    // in the handles stay valid.
    std::deque<Data> materials;
    std::map<std::string, Data*, std::less<>> byPath;
};

Material Material::Require(std::string_view path) {
    Library& library = PerRun<Library>();
    if (const auto known = library.byPath.find(path); known != library.byPath.end()) return Material{known->second};

    Data data{.name = std::string(path)};
    // Loads into a local first, so a file that throws leaves nothing in the library.
    Fields::Load(JsonDocument::Load("materials/" + data.name), data);
    Data* stored = &library.materials.emplace_back(std::move(data));
    library.byPath.emplace(path, stored);
    return Material{stored};
}

Material Material::FromShader(std::string_view shaderName) {
    const auto found = std::ranges::find(kShaderNames, shaderName);
    if (found == kShaderNames.end()) return {};
    const auto shader = static_cast<Shader>(found - kShaderNames.begin());
    return Material{&PerRun<Library>().materials.emplace_back(Data{std::string(shaderName), shader})};
}

const std::string& Material::Name() const {
    // Gives the returned reference something lasting to refer to when the handle is empty.
    static const std::string kNone;
    return data_ ? data_->name : kNone;
}

Material::Shader Material::GetShader() const {
    return data_ ? data_->shader : Shader::Lit;
}

Color Material::GetColor() const {
    return data_ ? data_->color : Color{};
}

void Material::SetColor(Color color) const {
    if (data_) data_->color = color;
}

Vec4 Material::GetVector(std::string_view name) const {
    const Vec4* value = data_ ? data_->parameters.Find(name) : nullptr;
    return value ? *value : Vec4{};
}

void Material::SetVector(std::string_view name, Vec4 value) const {
    if (data_) data_->parameters[std::string(name)] = value;
}

void ReadJson(const JsonNode& node, Material& value) {
    const std::string& path = node.AsString();
    try {
        value = path.empty() ? Material{} : Material::Require(path);
    } catch (const ContentError& error) {
        // Reports a broken material at the node that names it.
        node.Fail(error.what());
    }
}

}  // namespace engine
