#include <cmath>
#include <string>

#include "engine/core/Format.h"
#include "engine/render/Model.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

/// Measured over many battles: strays crowd the flanks of mid-field most, between the two armies. A pond, a tent or
/// a fence there is walked through in every battle.
constexpr float kLaneFromZ = 6, kLaneToZ = 22;
constexpr float kLaneInnerX = 9, kLaneOuterX = 12.5f;
/// Tufts and flowers may stand in the lane; they are lower than this.
constexpr float kAnkleHeight = 0.7f;

using SceneryContentTest = tests::EngineTest;

TEST_F(SceneryContentTest, TheFlanksOfMidFieldHoldNothingToWalkThrough) {
    for (const char* scenery : {"Meadow", "Autumn", "Highland", "Snowfield", "DuelGround", "Wasteland"}) {
        const Model& model = Model::Load(Format("scenery/{0}", scenery));
        int inTheWay = 0;
        for (const ModelVertex& vertex : model.vertices) {
            const Vec3& at = vertex.position;
            const bool inLane =
                at.z > kLaneFromZ && at.z < kLaneToZ && std::abs(at.x) > kLaneInnerX && std::abs(at.x) < kLaneOuterX;
            // Water and fire glow; the ground's layers lie below 0.
            const bool solid = at.y > kAnkleHeight || (vertex.glow && at.y > -0.02f);
            if (inLane && solid && ++inTheWay <= 3)
                ADD_FAILURE() << scenery << " has something at " << Format("{0}, {1}, {2}", at.x, at.y, at.z);
        }
    }
}

}  // namespace
