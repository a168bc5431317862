/*
 * Grays images by giving them one shared material, created on first use, and restores them by
 * setting an empty one. SetUsable ties this look to the button's interactable state.
 */
#include "game/screens/UIGray.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

Material UIGray::GrayMaterial() {
    if (!*grayMat) grayMat = Material::FromShader("Custom/UI-Gray");
    // If it is still empty here, it is returned all the same, and the next call tries again.
    if (!*grayMat) Log::Info("null");
    return *grayMat;
}

void UIGray::SetUIGray(Image* image) {
    image->SetMaterial(GrayMaterial());
}

void UIGray::Recovery(Image* image) {
    image->SetMaterial({});
}

void UIGray::SetGray(const SceneObject* object, bool gray) {
    // What was hidden since it turned gray must not come back gray.
    for (Image* image : object->GetComponentsInChildren<Image>(gray ? Search::ActiveOnly : Search::IncludeInactive))
        gray ? SetUIGray(image) : Recovery(image);
}

void UIGray::SetUsable(Button* button, bool usable) {
    button->SetInteractable(usable);
    SetGray(button->Owner(), !usable);
}
