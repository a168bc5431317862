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

    /// The point at that height that `camera` shows behind `point`: what a held piece is seen over.
    static Vec3 SeenAtHeight(Vec3 point, float height, const Camera& camera);
    /// The point at that height that `camera` shows at a point of the screen.
    static Vec3 UnderScreenPoint(Vec2 screenPoint, float height, const Camera& camera);
    /// The screen point where a finger holds a piece for `camera` to show the piece at `seen`, another screen point.
    static Vec2 FingerShowingPieceAt(Vec2 seen, const Camera& camera);
};
