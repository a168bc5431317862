/*
 * Checks once a frame for news about the player's save and puts it into a single notice window
 * built from a template. OnFrame picks the news, Show fills in the text and connects the buttons,
 * and Dismiss destroys the window. The window reference is the only state: while it is set no news
 * is taken, so a second notice can come up only after the first is dismissed.
 */
#include "game/screens/home/SaveNotice.h"

#include <cerrno>
#include <filesystem>
#include <system_error>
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

/// The term that tells the player why the save file cannot be written.
const char* WriteFailureTerm(std::error_code failure) {
    // The quota error is compared by its raw number because std::errc has no name for it; to the
    // player it is the same as a full disk.
    if (failure == std::errc::no_space_on_device || failure.value() == EDQUOT) return "Save_Failed_Full";
    if (failure == std::errc::permission_denied || failure == std::errc::operation_not_permitted ||
        failure == std::errc::read_only_file_system)
        return "Save_Failed_Denied";
    return "Save_Failed_Error";
}

}  // namespace

void SaveNotice::OnFrame() {
    if (window_) return;
    // The order is the priority. Each Take call is reached only if the ones before it returned
    // nothing, so one frame takes at most one piece of news and the next is asked for once this
    // window is gone.
    if (const std::optional<std::string> kept = Sav::TakeSetAsideFile()) {
        const std::filesystem::path path(*kept);
        Show(Format(Translate("Save_Damaged"), path.filename().string(), path.parent_path().string()));
    } else if (const std::optional<std::error_code> failure = Sav::TakeWriteFailure()) {
        Show(Translate(WriteFailureTerm(*failure)));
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
    // The reference is cleared before the window is destroyed, so a second click finds null and
    // does nothing, and OnFrame starts asking again.
    if (SceneObject* window = std::exchange(window_, nullptr)) window->Destroy();
}
