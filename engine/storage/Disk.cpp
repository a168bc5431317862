#include "engine/storage/Disk.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine {
namespace {

[[noreturn]] void Fail(const char* step, const std::string& path) {
    const std::error_code reason(errno, std::generic_category());
    throw StorageError(std::string("cannot ") + step + " " + path + ": " + reason.message(), reason);
}

struct OpenFile {
    explicit OpenFile(int descriptor) : descriptor(descriptor) {}
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() {
        if (descriptor >= 0) close(descriptor);
    }

    const int descriptor;
};

}  // namespace

std::optional<std::string> Disk::ReadFile(const std::string& path) {
    const OpenFile file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.descriptor < 0 && errno == ENOENT) return std::nullopt;
    if (file.descriptor < 0) Fail("open", path);

    std::string bytes;
    char block[16384];
    while (const long count = Read(file.descriptor, block, sizeof block)) {
        if (count > 0)
            bytes.append(block, count);
        else if (errno != EINTR)
            Fail("read", path);
    }
    return bytes;
}

void Disk::ReplaceFile(const std::string& path, std::string_view bytes) {
    const std::string draft = path + ".tmp";
    try {
        WriteWhole(draft, bytes);
        if (Rename(draft, path) != 0) Fail("replace", path);
    } catch (const StorageError&) {
        unlink(draft.c_str());
        throw;
    }
}

void Disk::Append(const std::string& path, std::string_view bytes) {
    const OpenFile file(open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644));
    if (file.descriptor < 0) Fail("open", path);
    const off_t whole = lseek(file.descriptor, 0, SEEK_END);
    if (whole < 0) Fail("open", path);
    try {
        WriteAll(file.descriptor, path, bytes);
    } catch (const StorageError&) {
        // Cutting needs no space, so it works on a full disk too.
        if (ftruncate(file.descriptor, whole) != 0) Fail("cut back", path);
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
    const OpenFile file(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    if (file.descriptor < 0) Fail("create", path);
    WriteAll(file.descriptor, path, bytes);
    if (syncs && Sync(file.descriptor) != 0) Fail("sync", path);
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
