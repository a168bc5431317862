/*
 * Tests that Disk refuses to read or write anything but plain files, and plain files that are too
 * large. Small Put functions place a pipe, a link, a folder or a large file under a name; then an
 * operation runs on that name and Refusal() turns its StorageError into text to compare.
 * Operations that could block on a pipe run through RunWithoutWaiting().
 */
#include "engine/storage/Disk.h"

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <optional>

#include <gmock/gmock.h>

#include "tests/support/EngineTest.h"
#include "tests/support/WithoutWaiting.h"

namespace tests {
namespace {

using engine::Disk;
using engine::StorageError;
using testing::HasSubstr;

constexpr std::size_t kMegabyte = std::size_t{1} << 20;

/// Puts something under a name where the game keeps a file.
using Put = std::function<void(const std::string& path)>;

void PutPipe(const std::string& path) {
    // Opening a pipe normally blocks until somebody opens its other end, which nobody does here.
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
}

void PutLinkToEndlessDevice(const std::string& path) {
    // The device never reports an end, so reading it to the end would never finish.
    std::filesystem::create_symlink("/dev/zero", path);
}

/// Sparse, so that it costs no space.
Put PutFileOf(std::size_t size) {
    return [size](const std::string& path) {
        // The file has to exist before resize_file() can set its length.
        Disk().ReplaceFile(path, "");
        std::filesystem::resize_file(path, size);
    };
}

/// The message of the StorageError, or none when there is none.
std::string Refusal(const std::function<void()>& operation) {
    // Only a StorageError counts as a refusal; any other exception passes through and fails the
    // test.
    try {
        operation();
        return "";
    } catch (const StorageError& error) {
        return error.what();
    }
}

/// As Refusal, but an operation that waits for the other end of the named pipe at `path` fails the test.
std::string RefusalWithoutWaiting(const std::function<void()>& operation, const std::string& path) {
    std::string message;
    RunWithoutWaiting(path, [&] { message = Refusal(operation); });
    return message;
}

TEST(DiskTest, OnlyPlainFilesOfAPlausibleSizeAreReadAndTheRestAreRefusedBeforeAByte) {
    const TempDir dir;
    const std::string plain = dir.Path() + "/plain";
    Disk().ReplaceFile(plain, "progress");
    const struct {
        // Names the case in a failure and is the name of the file as well.
        const char* what;
        Put put;
        /// Empty when it is read.
        const char* complaint;
        std::size_t size = 0;
    } cases[] = {
        {"a named pipe", PutPipe, "it is a named pipe, not a plain file"},
        {"a link to an endless device", PutLinkToEndlessDevice, "it is a device, not a plain file"},
        {"a folder", [](const std::string& path) { std::filesystem::create_directory(path); }, "Is a directory"},
        {"a file past the limit", PutFileOf(3 * kMegabyte + 1), "it holds 4 MB, more than the 3 MB"},
        {"a file at the limit", PutFileOf(3 * kMegabyte), "", 3 * kMegabyte},
        {"a link to a plain file", [&](const std::string& path) { std::filesystem::create_symlink(plain, path); }, "",
         8},
    };
    for (const auto& [what, put, complaint, size] : cases) {
        SCOPED_TRACE(what);
        const std::string path = dir.Path() + "/" + what;
        put(path);
        std::optional<std::string> bytes;
        const std::string refusal = RefusalWithoutWaiting([&] { bytes = Disk().ReadFile(path, 3 * kMegabyte); }, path);
        if (*complaint == '\0') {
            EXPECT_EQ(refusal, "");
            // A read that returns no value counts as 0 bytes, which fits neither of the expected
            // sizes.
            EXPECT_EQ(bytes.value_or("").size(), size);
        } else {
            // The message has to name the path that was asked for, even where a link leads
            // elsewhere.
            EXPECT_THAT(refusal, HasSubstr(path + ": " + complaint));
        }
    }
}

TEST(DiskTest, WritesNeitherWaitForANamedPipeNorPourIntoADevice) {
    const TempDir dir;
    const struct {
        const char* what;
        Put put;
        const char* complaint;
    } things[] = {
        {"a named pipe", PutPipe, "it is a named pipe, not a plain file"},
        {"a link to an endless device", PutLinkToEndlessDevice, "it is a device, not a plain file"},
    };
    for (const auto& [what, put, complaint] : things) {
        SCOPED_TRACE(what);
        const std::string path = dir.Path() + "/" + what;
        put(path);
        // Append() opens the file itself, so the obstacle lies under the very name it is given.
        EXPECT_THAT(RefusalWithoutWaiting([&] { Disk().Append(path, "line\n"); }, path),
                    HasSubstr(path + ": " + complaint));

        // The draft is written beside the file under this name.
        put(path + " 2.tmp");
        EXPECT_THAT(RefusalWithoutWaiting([&] { Disk().ReplaceFile(path + " 2", "progress"); }, path + " 2.tmp"),
                    HasSubstr(path + " 2.tmp: " + complaint));
        // A draft that was refused must not be given the real name.
        EXPECT_FALSE(std::filesystem::exists(path + " 2"));
    }
}

}  // namespace
}  // namespace tests
