/*
 * Creates the folder if needed, opens a lock file in it and holds an exclusive flock on that file
 * for the object's lifetime. The constructor ends with the lock held or throws. The destructor
 * closes the descriptor, which lets the lock go, and then removes the folder if it was a temporary
 * one.
 */
#include "app/launch/SaveFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "engine/core/Format.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using engine::Format;

/// The first link on the way to the folder that points at nothing: the system only says that the folder exists.
std::optional<fs::path> DanglingLinkOn(const fs::path& path) {
    std::error_code ignored;
    fs::path walked;
    for (const fs::path& part : path) {
        walked /= part;
        // is_symlink looks at the link itself while exists follows it, so only a link without a
        // target passes both tests.
        if (fs::is_symlink(walked, ignored) && !fs::exists(walked, ignored)) return walked;
    }
    return std::nullopt;
}

// The default argument reads errno at the point of call, so no other system call may come between
// the failure and this.
[[noreturn]] void FailToUse(const std::string& path, std::error_code why = {errno, std::generic_category()}) {
    std::string reason = why.message();
    if (const std::optional<fs::path> link = DanglingLinkOn(path)) {
        std::error_code ignored;
        reason = Format("{0} is a link to {1}, which does not exist", link->string(),
                        fs::read_symlink(*link, ignored).string());
    }
    throw std::runtime_error(Format("cannot use the save folder {0}: {1}", path, reason));
}

}  // namespace

// The emptiness test reads the member, which is declared first and so already holds the moved
// text.
SaveFolder::SaveFolder(std::string path) : path_(std::move(path)), temporary_(path_.empty()) {
    if (temporary_) {
        path_ = fs::temp_directory_path() / "tarnwick-XXXXXX";
        // mkdtemp writes the chosen name over the X's in the string's own buffer.
        if (!mkdtemp(path_.data())) FailToUse(path_);
    }
    std::error_code error;
    fs::create_directories(path_, error);
    if (error) FailToUse(path_, error);

    lock_ = open((path_ + "/" + engine::SaveFolderLock::kFileName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC,
                 S_IRUSR | S_IWUSR);
    if (lock_ < 0) FailToUse(path_);
    if (flock(lock_, LOCK_EX | LOCK_NB) == 0) return;

    // Kept before close, which may change errno.
    error = {errno, std::generic_category()};
    // The destructor does not run when a constructor throws, so the descriptor is closed here.
    close(lock_);
    if (error != std::errc::operation_would_block) FailToUse(path_, error);
    throw std::runtime_error(Format("the game is already running on the save folder {0}", path_));
}

SaveFolder::~SaveFolder() {
    close(lock_);
    std::error_code ignored;
    if (temporary_) fs::remove_all(path_, ignored);
}

std::optional<engine::SaveFolderLock::Identity> SaveFolder::LockIdentity() const {
    return engine::SaveFolderLock::IdentityOf(lock_);
}

std::string SaveFolder::UserDefault() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is passed over as if it were unset.
    if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "tarnwick";
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw std::runtime_error("there is no home folder to save in; name one with --save-dir");
    return fs::path(home) / ".local/share/tarnwick";
}

}  // namespace app
