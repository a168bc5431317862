/*
 * Shows a sheet made from a template, remembers it as the run's current one, and hands its answer
 * back once.
 */
#include "device/standin/Sheet.h"

#include "engine/core/RunState.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

namespace device {

using namespace engine;

namespace {
RunStatic<Ref<Sheet>> shown;
}

void Sheet::Open(const std::string& name, const std::string& subject, std::function<void(bool)> answer) {
    SceneObject* object = Template::Require("StandIn/" + name).Instantiate();
    object->SetName(name);
    object->KeepAcrossScenes();
    Sheet* sheet = object->RequireComponent<Sheet>();
    sheet->answer_ = std::move(answer);
    sheet->Present(subject);
    shown = sheet;
}

bool Sheet::IsOpen() {
    // Answer empties the callback, so a sheet counts as closed from then on, even while its object
    // is still being destroyed.
    return *shown && (*shown)->answer_;
}

void Sheet::Answer(bool yes) {
    Owner()->Destroy();
    // The callback is taken out before it is called, so it already sees IsOpen as false and may
    // open another sheet.
    if (const auto answer = std::exchange(answer_, nullptr)) answer(yes);
}

}  // namespace device
