/*
 * Brings up the records in a fixed order: the save store, the game data, the tables, then the
 * player record with its attributes.
 */
#include "tests/game/GameTest.h"

#include "game/foundation/GameData.h"
#include "game/foundation/player/PlayerData.h"
#include "game/foundation/tables/ReadTablesManager.h"

namespace tests {

void GameTest::BootRecords() {
    Sav::Initialize();
    GameData::Instance()->Initialize();
    ReadTablesManager::Instance()->MyAwake();
    PlayerData::Instance()->MyAwake();
    PlayerData::Instance()->InitAttributeList();
    PlayerData::Instance()->InitAttributeModels();
}

}  // namespace tests
