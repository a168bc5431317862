#pragma once

#include "engine/core/RunState.h"
#include "game/EngineTypes.h"

namespace zubdemo::vorn {

/// The camera and the canvas of the game's screens, found by name and remembered. Null while the scene has none.
class UICamera {
public:
    static Camera* CurrUICamera();
    static Canvas* UICanvas();

private:
    static inline RunStatic<Ref<Camera>> _uiCamera;
    static inline RunStatic<Ref<Canvas>> _uiCanvas;
};

}  // namespace zubdemo::vorn

using zubdemo::vorn::UICamera;
