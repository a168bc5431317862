/*
 * Records its object's position in every late frame and draws a ribbon through the positions of
 * the last `time` seconds.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Time.h"
#include "engine/render/Batch.h"
#include "engine/render/Ribbon.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

constexpr int kSegments = 8;
constexpr float kShortestSegment = 0.001f;

}  // namespace

REGISTER_COMPONENT(TrailRenderer);

void TrailRenderer::Draw(Batch& batch) {
    if (path_.IsEmpty()) return;
    std::array<RibbonPoint, kSegments + 1> ribbon;
    std::size_t count = 0;
    for (int i = 0; i <= kSegments; ++i) {
        // 0 is the head, at the present, and 1 the tail. With a `time` of 0.3, i = 2 gives 0.25
        // and samples the path 0.075 s ago.
        const float fraction = static_cast<float>(i) / kSegments;
        const Vec3 position = path_.At(Time::Now() - time * fraction);
        // Samples that nearly coincide are dropped, so a stretch at rest adds no segments too
        // short to have a direction.
        if (count > 0 && glm::distance(position, ribbon[count - 1].position) < kShortestSegment) continue;
        ribbon[count++] = {position, width.At(fraction), color.At(fraction)};
    }
    batch.SetMaterial(GetMaterial());
    if (additive) batch.SetAdditive();
    AddRibbon(batch, std::span{ribbon}.first(count), false);
}

void TrailRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Optional("time", time);
    fields.Optional("width", width);
    fields.Optional("color", color);
    fields.Optional("additive", additive);
    fields.Check(time > 0, "expected a time above 0");
}

void TrailRenderer::OnEnabled() {
    Renderer::OnEnabled();
    // Otherwise the ribbon could join the way from before the component was disabled to the
    // object's present place.
    Clear();
}

void TrailRenderer::OnLateFrame() {
    path_.Record(Time::Now(), Owner()->Position(), time);
}

}  // namespace engine
