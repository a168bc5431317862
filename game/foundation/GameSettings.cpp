/*
 * Binds each setting to a JSON key of the same name, every one of them optional, whereas
 * GameMapList requires its fields. The header's initialisers are what a new object holds before
 * Describe runs, such as 86400 for altarJadeShopRefreshTimer.
 */
#include "game/foundation/GameSettings.h"

#include "engine/scene/Fields.h"

namespace zubg_brannock {

void GameSettings::Describe(engine::Fields& fields) {
    fields.Optional("rushAcceleration", rushAcceleration);
    fields.Optional("rushMaxSpeed", rushMaxSpeed);
    fields.Optional("rushDuration", rushDuration);
    fields.Optional("enableSquadRushTest", enableSquadRushTest);
    fields.Optional("unitAngularSpeed", unitAngularSpeed);
    fields.Optional("altarJadeShopRefreshTimer", altarJadeShopRefreshTimer);
    fields.Optional("isAir_DropAward", isAir_DropAward);
    fields.Optional("isOpen_BossDes", isOpen_BossDes);
    fields.Optional("isAltarModeOpen", isAltarModeOpen);
}

}  // namespace zubg_brannock
