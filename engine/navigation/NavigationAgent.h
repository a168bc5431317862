#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// Walks its object over open, level ground to a destination, turning to face its way.
/// Content may set the public fields.
class NavigationAgent final : public Component {
public:
    float speed = 3.5f;
    float turnSpeed = 360;  ///< Degrees a second.

    void SetDestination(Vec3 destination) { destination_ = destination; }
    /// Along the ground; 0 without a destination.
    float RemainingDistance() const;

    void Describe(Fields& fields) override;

private:
    void OnFrame() override;
    Vec3 RemainingWay() const;

    std::optional<Vec3> destination_;
};

}  // namespace engine
