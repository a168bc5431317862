#pragma once

#include <string_view>

#include "engine/render/Model.h"

namespace engine {

/// Turns the tree of shapes in data/models/<path>.json into triangles. Throws a ContentError for a broken file.
Model BuildModel(std::string_view path);

}  // namespace engine
