#pragma once

#include <string>

namespace engine {

/// Makes the writable folder this process's alone for as long as it lives, so that two games never
/// write their own views of the same records over each other. The claim is a lock on a file of its own
/// in the folder, ".lock", which the kernel lets go of however the process ends, a kill included; it
/// leaves alone the short locks that the writers take on the folder itself.
///
/// Returns false, having written nothing, if another process holds the folder: then the user has been
/// told that `title` is already running. A folder that cannot be claimed at all, such as one on a
/// read-only disk or on a file system without locks, is used without a claim, since a game that does
/// not start would be worse.
bool claimWritableFolder(const std::string& folder, const std::string& title);

} // namespace engine
