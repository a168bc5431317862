/*
 * Wraps a temporary Disk for callers that want no exceptions: a StorageError becomes an empty
 * result or false, and its reason is dropped.
 */
#include "engine/storage/Files.h"

#include "engine/storage/Disk.h"

namespace engine::Files {

std::optional<std::string> Read(const std::string& path) {
    try {
        return Disk().ReadFile(path);
    } catch (const StorageError&) {
        return std::nullopt;
    }
}

bool Replace(const std::string& path, std::string_view content) {
    try {
        Disk().ReplaceFile(path, content);
        return true;
    } catch (const StorageError&) {
        return false;
    }
}

}  // namespace engine::Files
