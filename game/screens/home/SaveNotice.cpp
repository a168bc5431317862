#include "game/screens/home/SaveNotice.h"

#include <filesystem>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Format.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/storage/SaveFolderLock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/foundation/save/Sav.h"

namespace {

constexpr char kTemplate[] = "UI/Home/SaveNotice";
constexpr char kPanel[] = "Canvas/Window/Panel";

}  // namespace

void SaveNotice::OnFrame() {
    if (window_) return;
    if (const std::optional<std::string> kept = Sav::TakeSetAsideFile()) {
        const std::filesystem::path path(*kept);
        Show(Format(Translate("Save_Damaged"), path.filename().string(), path.parent_path().string()));
    } else if (SaveFolderLock::TakeLoss()) {
        Show(Format(Translate("Save_Folder_Lost"), Application::SaveDir()));
    }
}

void SaveNotice::Show(std::string text) {
    window_ = Template::Require(kTemplate).Instantiate();
    const SceneObject* panel = window_->Require(kPanel);
    panel->Require<Label>("NoticeText")->SetText(std::move(text));
    for (const char* button : {"OKBtn", "Title/CloseBtn"})
        panel->Require<Button>(button)->onClick.Connect(this, &SaveNotice::Dismiss);
}

void SaveNotice::Dismiss() {
    if (SceneObject* window = std::exchange(window_, nullptr)) window->Destroy();
}
