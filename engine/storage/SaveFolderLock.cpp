/*
 * Remembers for the run which file was locked, and before a write compares it with the file that
 * now stands at the lock's path. The first mismatch is logged and ends writing for good, and
 * TakeLoss hands it out once.
 */
#include "engine/storage/SaveFolderLock.h"

#include <sys/stat.h>

#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/RunState.h"

namespace engine {
namespace {

struct Held {
    std::optional<SaveFolderLock::Identity> lock;
    bool lost = false;
    bool untold = false;
};

SaveFolderLock::Identity IdentityIn(const struct stat& status) {
    return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
}

}  // namespace

std::optional<SaveFolderLock::Identity> SaveFolderLock::IdentityOf(int file) {
    struct stat status {};
    if (fstat(file, &status) != 0) return std::nullopt;
    return IdentityIn(status);
}

void SaveFolderLock::Hold(Identity lock) {
    PerRun<Held>() = {.lock = lock};
}

bool SaveFolderLock::MayWrite() {
    Held& held = PerRun<Held>();
    // Without a held lock there is nothing to compare. After a loss the disk is not asked again,
    // even if the old folder comes back.
    if (!held.lock || held.lost) return !held.lost;
    const std::string path = Application::SaveDir() + "/" + kFileName;
    struct stat status {};
    // A failed stat counts as a loss too, as the path then leads to no file that could be
    // compared.
    if (stat(path.c_str(), &status) == 0 && IdentityIn(status) == *held.lock) return true;
    held.lost = held.untold = true;
    Log::Error(
        "The save folder {0} has been removed or replaced while the game ran, and it may be another copy's now: "
        "nothing more is written there.",
        Application::SaveDir());
    return false;
}

bool SaveFolderLock::TakeLoss() {
    return std::exchange(PerRun<Held>().untold, false);
}

}  // namespace engine
