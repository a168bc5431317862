/*
 * Builds each model at its first request and keeps it for the run, so that fields can hold plain
 * pointers.
 */
#include "engine/render/Model.h"

#include <map>

#include "engine/core/ContentCheck.h"
#include "engine/core/JsonNode.h"
#include "engine/core/RunState.h"
#include "engine/render/ModelBuilder.h"

namespace engine {

const Model& Model::Load(std::string_view path) {
    auto& models = PerRun<std::map<std::string, Model, std::less<>>>();
    if (const auto known = models.find(path); known != models.end()) return known->second;
    // A map does not move its elements, so earlier references stay valid. If BuildModel throws,
    // nothing is stored.
    return models.emplace(path, BuildModel(path)).first->second;
}

int Model::FindPart(std::string_view name) const {
    const auto found = std::ranges::find(parts, name, &ModelPart::name);
    return found == parts.end() ? -1 : static_cast<int>(found - parts.begin());
}

void ReadJson(const JsonNode& node, const Model*& value) {
    try {
        value = &Model::Load(node.AsString());
    } catch (const ContentError& error) {
        // The error then comes from AsString and not from a model, so it goes on unchanged.
        if (!node.IsString()) throw;
        node.Fail(error.what());
    }
}

std::vector<std::string> CheckModels() {
    return CheckEachFile("models", &Model::Load);
}

}  // namespace engine
