/*
 * Turns the player's stage into a map id: stages up to maxNormMapId use the map of the same
 * number, and later ones cycle through the endless maps. Describe binds the three limits that this
 * arithmetic rests on.
 */
#include "game/foundation/GameMapList.h"

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "game/foundation/player/PlayerData.h"

namespace zubg_brannock {

void GameMapList::Describe(Fields& fields) {
    fields.Required("maxNormMapId", maxNormMapId);
    fields.Required("minInfMapId", minInfMapId);
    fields.Required("maxInfMapId", maxInfMapId);
    fields.Check(maxNormMapId > 0 && minInfMapId > maxNormMapId, "expected 0 < maxNormMapId < minInfMapId");
    // An empty range would make EndlessCount 0, by which GetNextMap and GetCurrMapLoopTimes
    // divide.
    fields.Check(maxInfMapId >= minInfMapId, "the endless maps, minInfMapId to maxInfMapId, must not be empty");
}

int GameMapList::GetNextMap() const {
    const int stage = PlayerData::Instance()->CurrUnlockGK();
    // With the limits 10, 11 and 13, stage 10 gives map 10, stage 11 gives map 11, and stage 14
    // gives 11 + 3 % 3, which is map 11 again.
    const int mapId = stage <= maxNormMapId ? stage : minInfMapId + (stage - maxNormMapId - 1) % EndlessCount();
    Log::Info("当前的地图名：map{0}", mapId);
    return mapId;
}

int GameMapList::GetCurrMapLoopTimes() const {
    // With the limits 10, 11 and 13, stage 14 gives 4 / 3 + 1 = 2. Stage 8 gives 1, because -2 / 3
    // truncates to 0.
    return (PlayerData::Instance()->CurrUnlockGK() - maxNormMapId) / EndlessCount() + 1;
}

void GameMapList::PrintDebugInfo() const {
    Log::Info("MapList>> maxNormMapId={0} minSpecialMapId={1} maxSpecialMapId={2}", maxNormMapId, minInfMapId,
              maxInfMapId);
}

}  // namespace zubg_brannock
