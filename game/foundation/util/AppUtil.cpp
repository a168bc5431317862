#include "game/foundation/util/AppUtil.h"

#include "engine/core/Application.h"

namespace zubgame::utils {

void AppUtil::Terminate() {
    engine::Application::RequestQuit();
}

}  // namespace zubgame::utils
