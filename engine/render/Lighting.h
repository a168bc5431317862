#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// The run's one light, its ambient light and its fog. The game may change them at any time:
///     Lighting::Current().fogColor = color;
struct Lighting {
    static Lighting& Current();

    void Describe(Fields& fields);

    /// The way the light travels.
    Vec3 sunDirection{0.45f, -0.8f, 0.4f};
    Color sunColor{0.50f, 0.45f, 0.34f};
    /// The ambient light on faces that look straight up, and straight down.
    Color skyColor{0.62f, 0.66f, 0.74f};
    Color groundColor{0.52f, 0.48f, 0.50f};

    /// Only cameras that ask for fog show it.
    bool fog = true;
    Color fogColor{0.76f, 0.88f, 0.96f};
    /// Distances from the camera: clear up to the first, nothing but fog from the second.
    float fogStart = 110;
    float fogEnd = 260;
};

/// Makes its fields, which are those of Lighting, the current lighting whenever it is enabled.
class SceneLighting : public Component {
public:
    void Describe(Fields& fields) override { lighting_.Describe(fields); }

protected:
    void OnEnabled() override { Lighting::Current() = lighting_; }

private:
    Lighting lighting_;
};

}  // namespace engine
