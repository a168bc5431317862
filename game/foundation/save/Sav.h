#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "game/foundation/save/SaveDataEnum.h"

namespace engine {
class Disk;
}

namespace zubdemo::vorn {

/// The game's one lasting store: typed values in the encrypted file "game.sav", held in memory and written by Flush.
/// Until Initialize, writes do nothing and reads find nothing.
///
/// `T` is bool, int, std::int64_t, std::uint64_t, std::string or one of the collections listed in Sav.cpp.
class Sav {
public:
    /// Holds flushes back while it exists, so that a payment and its goods reach the file together or not at all.
    /// Batches nest; the outermost one flushes at its end if anything asked for it. One that an exception leaves has
    /// been cut short: the file keeps what it held before, and nothing more is written in the run.
    class Batch {
    public:
        Batch();
        Batch(const Batch&) = delete;
        ~Batch();

    private:
        /// Those that were already on their way when the batch began.
        int exceptionsBefore_;
    };

    /// Opens the file, once in a run. A damaged one is set aside, and the player starts afresh. One that cannot be read
    /// for another reason stays as it is: this throws a StorageError that names it and the reason, and the store stays
    /// closed.
    static void Initialize();
    /// All or nothing. The next flush tries again after a failure, which is logged once until a flush succeeds.
    static void Flush();
    /// Why flushes have begun to fail: given once each time they do, so that the player can be told.
    static std::optional<std::error_code> TakeWriteFailure();
    /// The path under which Initialize kept a damaged file: given once, so that the player can be told.
    static std::optional<std::string> TakeSetAsideFile();

    template <class T>
    static void Set(std::string_view key, const T& value);
    /// A missing key, or a value of another type, logs an error and gives the type's default.
    template <class T>
    static T Get(std::string_view key);
    template <class T>
    static T Get(std::string_view key, T fallback);
    static bool Has(std::string_view key);
    static void Remove(std::string_view key);
    static void Clear();
    /// The values in memory stay, and the next flush writes them again.
    static void DeleteFile();

    /// The running version when the file was last written by it; empty otherwise.
    static const std::string& SavedVersion();
    static void SetSavedVersion(std::string version);

    /// For a test that makes the disk fail: the disk under the file for the rest of this run. It must outlive the run.
    static void UseDisk(engine::Disk& disk);
};

}  // namespace zubdemo::vorn

using zubdemo::vorn::Sav;
