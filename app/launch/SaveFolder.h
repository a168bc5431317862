#pragma once

#include <optional>
#include <string>

#include "engine/storage/SaveFolderLock.h"

namespace app {

/// A save folder that this process has to itself, so that two copies of the game never overwrite each other's
/// progress. The system drops the lock however the process ends.
class SaveFolder {
public:
    /// Makes the folder if need be; an empty path gives a new one that is removed with this object. Throws a
    /// std::runtime_error when the folder cannot be written or is in use.
    explicit SaveFolder(std::string path);
    SaveFolder(const SaveFolder&) = delete;
    ~SaveFolder();

    const std::string& Path() const { return path_; }
    /// What the engine compares with the file at the lock's place before it writes.
    std::optional<engine::SaveFolderLock::Identity> LockIdentity() const;

    /// The game's place in the user's data folder.
    static std::string UserDefault();

private:
    std::string path_;
    bool temporary_ = false;
    int lock_ = -1;
};

}  // namespace app
