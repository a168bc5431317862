/*
 * Starts the game, or checks its content without starting it. The check path runs the engine's own
 * checks first, then the build settings, services and table rows, gathering their problems in one
 * ContentCheck. Loading the tables is itself a step, and it decides whether the topics that follow
 * it run at all.
 */
#include "game/Boot.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/render/Model.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "game/foundation/GameData.h"
#include "game/foundation/GameStartupScript.h"
#include "game/foundation/check/ContentCheck.h"
#include "game/foundation/tables/ReadTablesManager.h"

namespace {

void LoadTables(ContentCheck& check) {
    // The log's error count only needs to rise during this load; errors logged by the earlier
    // checks are not blamed on the tables.
    const int errorsBefore = Log::ErrorCount();
    // With the templates that the main scene would give it.
    Template::Require("Managers/GameData").Instantiate();
    GameData::Instance()->Initialize();
    ReadTablesManager::Instance()->MyAwake();
    if (Log::ErrorCount() > errorsBefore) check.Add("tables: reading them logs an error");
}

}  // namespace

void BootGame(std::string_view sceneName) {
    zubgame::GameStartupScript::Startup();
    Scene::Load(sceneName);
}

std::vector<std::string> CheckContent() {
    ContentCheck check;
    for (const auto engineCheck : {Localization::CheckTerms, CheckSpritesAndMaterials, CheckModels, CheckAnimators,
                                   CheckTemplatesAndScenes, CheckSounds})
        check.Run([&](ContentCheck&) { check.AddAll(engineCheck()); });
    check.Run(CheckBuildSettings);
    check.Run(CheckServices);
    check.Run(CheckTableRows);
    // When Run returns false for the load, the five topics are skipped.
    if (check.Run(LoadTables)) {
        for (const auto topic : {CheckProgressTables, CheckEconomyTables, CheckChallengeTables, CheckMaps, CheckUnits})
            check.Run(topic);
    }
    return check.Problems();
}
