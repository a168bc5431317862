#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

/// A file could not be read or written. The text names the file and the reason.
class StorageError : public std::runtime_error {
public:
    explicit StorageError(const std::string& what, std::error_code reason = {})
        : runtime_error(what), reason_(reason) {}

    /// The system's reason; none when the bytes themselves are wrong.
    std::error_code Reason() const { return reason_; }

private:
    std::error_code reason_;
};

/// A file that could be read, but does not hold what was written: damaged, cut short or sealed with another password.
class DamagedFileError : public StorageError {
public:
    using StorageError::StorageError;
};

/// Reads and replaces whole files. The single steps are virtual, so that tests can make each of them fail. Only plain
/// files are read or written, or links to them: a named pipe would keep the game waiting, a device would never end.
class Disk {
public:
    /// Far above any file that the game keeps: a save is some kilobytes.
    static constexpr std::size_t kMostBytes = std::size_t{64} << 20;

    virtual ~Disk() = default;

    /// None when there is no such file. Throws a StorageError when there is one that cannot be read, and at once when
    /// it is not a plain file, holds more than `mostBytes`, or is a link to nothing: "<path> is a link to <target>,
    /// which does not exist".
    std::optional<std::string> ReadFile(const std::string& path, std::size_t mostBytes = kMostBytes);
    /// Writes beside the file, syncs and renames: whatever happens, the file is whole, old or new. Throws a
    /// StorageError, and leaves the old one, when a step fails. Through a link, or a chain of them, it is the file at
    /// the end that is written, beside itself, and the links stay.
    void ReplaceFile(const std::string& path, std::string_view bytes);
    /// The file that `path` names through any links, which may not exist; `path` itself when it is no link. Throws a
    /// StorageError for links that go round in a loop.
    static std::string FileAtEndOfLinks(const std::string& path);
    /// Adds the bytes to the end of the file, or makes it. A write that fails part way is cut off again, so that the
    /// file never ends in a piece of them. Throws a StorageError when a step fails.
    void Append(const std::string& path, std::string_view bytes);

    /// Without the sync a file survives a killed process, but not a power cut.
    bool syncs = true;

protected:
    // These report as the system calls do.
    virtual long Read(int file, char* into, std::size_t size);
    virtual long Write(int file, std::string_view bytes);
    virtual int Sync(int file);
    virtual int Rename(const std::string& from, const std::string& to);

private:
    void WriteAll(int file, const std::string& path, std::string_view bytes);
    void WriteWhole(const std::string& path, std::string_view bytes);
};

}  // namespace engine
