#pragma once

#include <string>

namespace engine {

/// Makes the writable folder this process's alone for as long as it lives, so that two games never
/// write their own views of the same records over each other. The claim is a lock on a file of its own
/// in the folder, ".lock", which the kernel lets go of however the process ends, a kill included; it
/// leaves alone the short locks that the writers take on the folder itself. A folder that the claim
/// makes is the user's alone, and so is the file, so that no other user can take the lock.
///
/// Returns false, having written nothing, if another process holds the folder: then the user has been
/// told that `title` is already running. Whatever stands at ".lock" and is no plain file is set aside
/// first. A folder that cannot be claimed at all, such as one on a read-only disk or on a file system
/// without locks, is used without a claim, since a game that does not start would be worse.
bool claimWritableFolder(const std::string& folder, const std::string& title);

/// To be called after each save, from any thread: takes the claim again where it no longer holds,
/// because ".lock" has been deleted or replaced, the folder removed and made again, or the file could
/// not be made at the start. Where it still holds this costs one look at the name. If another process
/// holds the new file by then, a second game that started meanwhile, this one goes on saving all the
/// same, since the records are worth more than one game's turn; each failure is logged once. Does
/// nothing in a process that has claimed no folder.
void keepWritableFolderClaim();

} // namespace engine
