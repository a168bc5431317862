/*
 * Quits the game after running the offline earnings' pause handling, which must come before the
 * request to quit.
 */
#include "game/foundation/util/AppUtil.h"

#include "engine/core/Application.h"
#include "game/economy/offline/OffLineController.h"

namespace zubgame::utils {

void AppUtil::Terminate() {
    // Existing may give null, and then there is nothing to note.
    if (OffLineController* earnings = OffLineController::Existing()) earnings->HandleApplicationPause(true);
    engine::Application::RequestQuit();
}

}  // namespace zubgame::utils
