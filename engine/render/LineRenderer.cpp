/*
 * Turns a list of points into a ribbon of one width and colour and hands it to the batch.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/Batch.h"
#include "engine/render/Ribbon.h"
#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(LineRenderer);

void LineRenderer::Draw(Batch& batch) {
    std::vector<RibbonPoint> ribbon;
    ribbon.reserve(points.size());
    // The owner's transform is applied at each draw. It moves the points only; the width is passed
    // on unscaled.
    for (const Vec3 point : points)
        ribbon.push_back({worldSpace ? point : Owner()->TransformPoint(point), width, color});
    batch.SetMaterial(GetMaterial());
    AddRibbon(batch, ribbon, loop);
}

void LineRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Optional("points", points);
    fields.Optional("worldSpace", worldSpace);
    fields.Optional("loop", loop);
    fields.Optional("width", width);
    fields.Optional("color", color);
}

}  // namespace engine
