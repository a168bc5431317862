/*
 * Instantiates paladin units in concentric rings on the ground plane around a parent, and reads
 * the template lists of a component that holds ready-made formations.
 */
#include "game/battle/formations/FormationMaker.h"

#include "engine/scene/Fields.h"
#include "game/battle/BattleController.h"
#include "game/foundation/GameData.h"

namespace zubdemo::vorn {
namespace {

constexpr float kInnermostRing = 3;
constexpr int kDegreesApart = 20;

}  // namespace

REGISTER_COMPONENT(FormationDemos);

FormationMaker::FormationMaker(BattleController* battle) : batCtrl(battle) {}

void FormationMaker::GenCircleForm(SceneObject* parent, float radius) const {
    const Template knight = GameData::Instance()->unitPrefabs.at(static_cast<int>(UnitCategory::Paladin));
    // Counts its own copy of the radius down by 1 and stops below 3: a radius of 5 gives rings at
    // 5, 4 and 3, and 2.5 gives none.
    for (; radius >= kInnermostRing; --radius) {
        for (int degrees = 0; degrees <= 360; degrees += kDegreesApart) {
            // Positions are local to the parent: 0 degrees lies along x and 90 along z.
            const float angle = static_cast<float>(degrees) * kDegToRad;
            knight.Instantiate(parent)->SetLocalPosition(Vec3{std::cos(angle), 0, std::sin(angle)} * radius);
        }
    }
}

void FormationDemos::Describe(Fields& fields) {
    fields.Optional("playerFormations", playerFormations);
    fields.Optional("enemyFormations", enemyFormations);
}

}  // namespace zubdemo::vorn
