#pragma once

#include <string>
#include <string_view>

#include "game/foundation/save/SaveDataEnum.h"

namespace zubdemo::vorn {

/// The game's one lasting store: typed values in the encrypted file "game.sav", held in memory and written by Flush.
/// Until Initialize, writes do nothing and reads find nothing.
///
/// `T` is bool, int, std::int64_t, std::uint64_t, std::string or one of the collections listed in Sav.cpp.
class Sav {
public:
    /// Holds flushes back while it exists, so that a payment and its goods reach the file together or not at all.
    /// Batches nest; the outermost one flushes at its end if anything asked for it.
    class Batch {
    public:
        Batch();
        Batch(const Batch&) = delete;
        ~Batch();
    };

    /// Opens the file, once in a run. One that cannot be read is set aside, and the player starts afresh.
    static void Initialize();
    /// All or nothing. A failure is logged, and the next flush tries again.
    static void Flush();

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
};

}  // namespace zubdemo::vorn

using zubdemo::vorn::Sav;
