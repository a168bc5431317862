#pragma once

#include "game/EngineTypes.h"

namespace zubg_brannock {

/// The playing area of a scenery, centred on its object. Units that leave it are pulled back.
class MapBoundary : public Component {
public:
    void Describe(Fields& fields) override;

    /// The smaller of the two is the diameter of a round area.
    float width = 6;
    float height = 6;
    /// Beware: units crawl on a square area.
    bool isSquare = false;
    /// Half its side.
    float lengthOfSquare = 4;

    Ref<SceneObject> trf;
    float radius = 0;
    /// Where the pull of a round area begins.
    float safeDist = 0;
    float sqSafeDist = 0;

    // Nothing uses this yet.
    static constexpr Color BOUNDARY_COLOR{0, 1, 0, 1};

private:
    void OnAttached() override;
};

}  // namespace zubg_brannock
