#pragma once

#include "engine/render/PathHistory.h"
#include "engine/render/Ramp.h"
#include "engine/render/Renderer.h"

namespace engine {

/// A ribbon along the way that its object has just come. It starts afresh whenever it is enabled.
class TrailRenderer : public Renderer {
public:
    /// Forgets the way so far, as after a jump to another place.
    void Clear() { path_.Clear(); }

    void Draw(Batch& batch) override;
    void Describe(Fields& fields) override;

    /// Seconds of game time from head to tail.
    float time = 0.3f;
    /// From head to tail. The width is in world units, whatever the object's scale.
    Ramp<float> width;
    Ramp<Color> color;
    bool additive = false;

protected:
    void OnEnabled() override;

private:
    void OnLateFrame() override;

    PathHistory path_;
};

}  // namespace engine
