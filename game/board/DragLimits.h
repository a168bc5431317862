#pragma once

#include "game/EngineTypes.h"

/// Where a piece floats while a finger drags it, on the board and in the altar's lesson alike.
struct DragLimits {
    static constexpr float PointHeight = 2.5f;
    static constexpr float topz = 6.5f;
    static constexpr float bottomz = -8.5f;
    static constexpr float leftx = -8.4f;
    /// Reaches out to the altar once there is one.
    static float rightx();

    /// The point under the finger, as far from the camera as the piece is.
    static Vec3 FingerPoint(const SceneObject* piece, Vec2 touchPosition);
    /// Within the limits, and beside the finger so that it does not hide the piece.
    static Vec3 HeldPosition(Vec3 fingerPoint);
};
