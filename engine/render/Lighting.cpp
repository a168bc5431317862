/*
 * Supplies the run's one set of light and fog values and describes its fields for loading.
 */
#include "engine/render/Lighting.h"

#include "engine/core/RunState.h"
#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(SceneLighting);

Lighting& Lighting::Current() {
    return PerRun<Lighting>();
}

void Lighting::Describe(Fields& fields) {
    fields.Optional("sunDirection", sunDirection);
    fields.Optional("sunColor", sunColor);
    fields.Optional("skyColor", skyColor);
    fields.Optional("groundColor", groundColor);
    fields.Optional("fog", fog);
    fields.Optional("fogColor", fogColor);
    fields.Optional("fogStart", fogStart);
    fields.Optional("fogEnd", fogEnd);
    // Compares the resulting values, so a lone fogStart of 300 fails against the default fogEnd of
    // 260.
    fields.Check(fogStart < fogEnd, "expected fogStart < fogEnd");
}

}  // namespace engine
