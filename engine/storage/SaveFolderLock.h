#pragma once

#include <cstdint>
#include <optional>
#include <string>

/// The lock file that keeps a save folder to one running game. Someone may delete the folder while the game runs, and a
/// second copy then makes it anew with a lock of its own: whatever the first copy wrote there from then on would
/// overwrite the second one's progress. So everything that writes in the save folder asks `MayWrite` first.
namespace engine::SaveFolderLock {

inline constexpr char kFileName[] = "lock";

/// Tells one file from another of the same name: the file system's numbers for it.
struct Identity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;

    bool operator==(const Identity&) const = default;
};

/// Of an open file; none when the system cannot say.
std::optional<Identity> IdentityOf(int file);

/// This run writes in the save folder while "<save folder>/lock" is the locked file. Without a call, it always does.
void Hold(Identity lock);
/// One stat. False for the rest of the run once the lock's place holds another file, or none; that call logs it.
bool MayWrite();
/// True once after MayWrite has first said no, so that the player is told once.
bool TakeLoss();

}  // namespace engine::SaveFolderLock
