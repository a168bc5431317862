#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// A file could not be read or written. The text names the file and the reason.
class StorageError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Reads and replaces whole files. The single steps are virtual, so that tests can make each of them fail.
class Disk {
public:
    virtual ~Disk() = default;

    /// None when there is no such file. Throws a StorageError when there is one that cannot be read.
    std::optional<std::string> ReadFile(const std::string& path);
    /// Writes beside the file, syncs and renames: whatever happens, the file is whole, old or new. Throws a
    /// StorageError, and leaves the old one, when a step fails.
    void ReplaceFile(const std::string& path, std::string_view bytes);

    /// Without the sync a file survives a killed process, but not a power cut.
    bool syncs = true;

protected:
    // These report as the system calls do.
    virtual long Write(int file, std::string_view bytes);
    virtual int Sync(int file);
    virtual int Rename(const std::string& from, const std::string& to);

private:
    void WriteWhole(const std::string& path, std::string_view bytes);
};

}  // namespace engine
