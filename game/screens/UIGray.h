#pragma once

#include "engine/core/RunState.h"
#include "engine/render/Material.h"
#include "game/EngineTypes.h"

/// Takes the colour out of images, to show that something cannot be used, and gives it back.
class UIGray {
public:
    static void SetUIGray(Image* image);
    static void Recovery(Image* image);
    /// Every active image on and below the object.
    static void SetGray(const SceneObject* object, bool gray);
    /// Makes the button interactable and coloured, or neither.
    static void SetUsable(Button* button, bool usable);

private:
    static Material GrayMaterial();

    static inline RunStatic<Material> grayMat;
};
