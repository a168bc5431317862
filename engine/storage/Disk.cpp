#include "engine/storage/Disk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const char* step, const std::string& path,
                       std::error_code reason = {errno, std::generic_category()}) {
    throw StorageError(std::string("cannot ") + step + " " + path + ": " + reason.message(), reason);
}

constexpr std::size_t kMegabyte = std::size_t{1} << 20;

/// What a file is, when it is not a plain one.
const char* KindOf(mode_t mode) {
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "something else";
}

/// As many links as the system follows on one path before it takes them for a loop.
constexpr std::size_t kMostLinks = 40;

/// One link on the way to a file: what it names, in its own words, and that taken from the link's own folder.
struct Hop {
    std::string named;
    fs::path reached;
};

/// The links that lead from `path` to a file that is no link, or to nothing. None when `path` is no link.
std::vector<Hop> FollowLinks(const std::string& path, const char* step) {
    std::vector<Hop> hops;
    fs::path at = path;
    std::error_code error;
    while (fs::is_symlink(at, error)) {
        if (hops.size() == kMostLinks) Fail(step, path, std::make_error_code(std::errc::too_many_symbolic_link_levels));
        const fs::path named = fs::read_symlink(at, error);
        if (error) Fail(step, path, error);
        at = named.is_absolute() ? named : at.parent_path() / named;
        hops.push_back({named.string(), at});
    }
    return hops;
}

/// A link to nothing is no "file not there yet": what it named may be elsewhere for a while, as on a drive that is not
/// mounted, and a fresh file in its stead would be taken for it.
[[noreturn]] void FailDangling(const std::string& path) {
    std::string words = path;
    for (const Hop& hop : FollowLinks(path, "open")) words += " is a link to " + hop.named + ", which";
    throw StorageError(words + " does not exist", std::make_error_code(std::errc::no_such_file_or_directory));
}

struct OpenFile {
    explicit OpenFile(int descriptor) : descriptor(descriptor) {}
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() {
        if (descriptor >= 0) close(descriptor);
    }

    const int descriptor;
};

/// Opens a plain file, or a link to one, and refuses anything else before a byte is read or written.
class PlainFile {
public:
    /// Throws a StorageError that names the step, unless the file is missing and `flags` does not create it.
    PlainFile(const std::string& path, int flags, const char* step, mode_t mode = 0)
        // Without waiting: opening a named pipe waits for its other end.
        : file_(open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, mode)) {
        struct stat status {};
        if (Missing() && errno == ENOENT && (flags & O_CREAT) == 0) return;
        // That is how a named pipe without a reader refuses a writer.
        if (Missing() && errno == ENXIO && stat(path.c_str(), &status) == 0) Refuse(status.st_mode, path, step);
        if (Missing() || fstat(Descriptor(), &status) != 0) Fail(step, path);
        if (!S_ISREG(status.st_mode)) Refuse(status.st_mode, path, step);
        // From here on it may wait, as the work on any plain file may.
        if (fcntl(Descriptor(), F_SETFL, fcntl(Descriptor(), F_GETFL) & ~O_NONBLOCK) != 0) Fail(step, path);
        size_ = static_cast<std::size_t>(status.st_size);
    }

    bool Missing() const { return file_.descriptor < 0; }
    int Descriptor() const { return file_.descriptor; }
    /// In bytes, as it was opened.
    std::size_t Size() const { return size_; }

private:
    [[noreturn]] static void Refuse(mode_t mode, const std::string& path, const char* step) {
        if (S_ISDIR(mode)) {
            errno = EISDIR;
            Fail(step, path);
        }
        throw StorageError(std::string("cannot ") + step + " " + path + ": it is " + KindOf(mode) +
                           ", not a plain file");
    }

    OpenFile file_;
    std::size_t size_ = 0;
};

[[noreturn]] void FailTooLarge(const std::string& path, std::size_t size, std::size_t mostBytes) {
    throw StorageError("cannot read " + path + ": it holds " + std::to_string((size + kMegabyte - 1) / kMegabyte) +
                           " MB, more than the " + std::to_string(mostBytes / kMegabyte) +
                           " MB that such a file can hold",
                       std::make_error_code(std::errc::file_too_large));
}

}  // namespace

std::optional<std::string> Disk::ReadFile(const std::string& path, std::size_t mostBytes) {
    const PlainFile file(path, O_RDONLY, "open");
    std::error_code unknown;
    if (file.Missing() && fs::is_symlink(path, unknown)) FailDangling(path);
    if (file.Missing()) return std::nullopt;
    if (file.Size() > mostBytes) FailTooLarge(path, file.Size(), mostBytes);

    std::string bytes;
    bytes.reserve(file.Size());
    char block[16384];
    while (const long count = Read(file.Descriptor(), block, sizeof block)) {
        if (count > 0 && bytes.size() + count > mostBytes) FailTooLarge(path, bytes.size() + count, mostBytes);
        if (count > 0)
            bytes.append(block, count);
        else if (errno != EINTR)
            Fail("read", path);
    }
    return bytes;
}

void Disk::ReplaceFile(const std::string& path, std::string_view bytes) {
    // Through a link, the file at its end is replaced: a rename over the link would put a plain file in its stead.
    const std::string target = FileAtEndOfLinks(path);
    const std::string draft = target + ".tmp";
    try {
        WriteWhole(draft, bytes);
        if (Rename(draft, target) != 0) Fail("replace", path);
    } catch (const StorageError&) {
        unlink(draft.c_str());
        throw;
    }
}

std::string Disk::FileAtEndOfLinks(const std::string& path) {
    const std::vector<Hop> hops = FollowLinks(path, "follow");
    return hops.empty() ? path : hops.back().reached.string();
}

void Disk::Append(const std::string& path, std::string_view bytes) {
    const PlainFile file(path, O_WRONLY | O_APPEND | O_CREAT, "open", 0644);
    try {
        WriteAll(file.Descriptor(), path, bytes);
    } catch (const StorageError&) {
        // Cutting needs no space, so it works on a full disk too.
        if (ftruncate(file.Descriptor(), static_cast<off_t>(file.Size())) != 0) Fail("cut back", path);
        throw;
    }
}

void Disk::WriteAll(int file, const std::string& path, std::string_view bytes) {
    while (!bytes.empty()) {
        const long count = Write(file, bytes);
        if (count > 0)
            bytes.remove_prefix(count);
        else if (count == 0 || errno != EINTR)
            Fail("write", path);
    }
}

void Disk::WriteWhole(const std::string& path, std::string_view bytes) {
    const PlainFile file(path, O_WRONLY | O_CREAT | O_TRUNC, "create", 0600);
    WriteAll(file.Descriptor(), path, bytes);
    if (syncs && Sync(file.Descriptor()) != 0) Fail("sync", path);
}

long Disk::Read(int file, char* into, std::size_t size) {
    return read(file, into, size);
}

long Disk::Write(int file, std::string_view bytes) {
    return write(file, bytes.data(), bytes.size());
}

int Disk::Sync(int file) {
    return fdatasync(file);
}

int Disk::Rename(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str());
}

}  // namespace engine
