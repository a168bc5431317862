#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/storage/Disk.h"
#include "engine/storage/FileCipher.h"

namespace engine {

/// Typed values under text keys, held in memory and kept in one encrypted file. It starts empty.
class KeyValueFile {
public:
    /// A collection or record, which its owner has encoded and given the name of its type.
    struct Composite {
        std::string type;
        std::string encoded;

        bool operator==(const Composite&) const = default;
    };
    /// The position of a type in this list is part of the file's layout.
    using Value = std::variant<bool, int, std::int64_t, std::uint64_t, std::string, Composite>;

    /// The disk must outlive the file.
    KeyValueFile(std::string path, std::string password, Disk& disk);

    /// A missing file is an empty one. Throws a DamagedFileError when the file does not hold what was written, and
    /// another StorageError when it cannot be read; both change nothing.
    void Load();
    /// Writes all values, unless the file has them already. After a StorageError the next call tries again.
    void Flush();
    /// Whether Flush has something to write.
    bool HasUnwrittenChanges() const { return changed_; }
    /// Renames the file to "<path>.damaged", with a number if that is taken, and returns the new path; through a link,
    /// the file that it names. The next flush writes the values anew, even none. Throws a StorageError.
    std::string SetAside();
    /// Removes the file, but not the values in memory. Throws a StorageError.
    void Delete();

    /// Null when the key is absent.
    const Value* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);
    void Remove(std::string_view key);
    void Clear();

    /// For a test that makes the disk fail. The disk must outlive the file.
    void UseDisk(Disk& disk) { disk_ = &disk; }

private:
    std::string path_;
    FileCipher cipher_;
    Disk* disk_;
    std::map<std::string, Value, std::less<>> values_;
    bool changed_ = false;
};

}  // namespace engine
