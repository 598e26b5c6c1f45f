#include "engine/desktop/FolderClaim.h"

#include "engine/log/Log.h"

#include <SDL.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace engine {

namespace {

constexpr const char* CLAIM_FILE = ".lock";

std::string reason(int number)
{
    return std::generic_category().message(number);
}

/// The descriptor of the claim, or -1 with `errno` set.
int openClaim(const std::string& path)
{
    // Never through a link, and never waiting on a pipe that someone put there.
    constexpr int FLAGS = O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    constexpr mode_t NEW_FILE_MODE = 0666;
    return open(path.c_str(), FLAGS, NEW_FILE_MODE);
}

void tellAlreadyRunning(const std::string& folder, const std::string& title)
{
    const std::string words = title + " is already running.";
    log("Desktop: %s Another process holds %s%s, so this one ends and touches nothing.", words.c_str(),
        folder.c_str(), CLAIM_FILE);
    // Without a display this fails at once, and the log has said it.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), words.c_str(), nullptr);
}

} // namespace

bool claimWritableFolder(const std::string& folder, const std::string& title)
{
    // A folder that is not there has no game on it; the game would make it anyway.
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    const std::string path = folder + CLAIM_FILE;
    const int claim = openClaim(path);
    if (claim < 0) {
        log("Desktop: %s cannot be opened (%s), so nothing keeps a second game off this folder.",
            path.c_str(), reason(errno).c_str());
        return true;
    }
    while (flock(claim, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR)
            continue;
        const int refusal = errno;
        close(claim);
        if (refusal == EWOULDBLOCK) {
            tellAlreadyRunning(folder, title);
            return false;
        }
        log("Desktop: %s cannot be locked (%s), so nothing keeps a second game off this folder.",
            path.c_str(), reason(refusal).c_str());
        return true;
    }
    // The descriptor stays open, and so locked, until the process ends.
    log("Desktop: this game alone uses %s while it runs.", folder.c_str());
    return true;
}

} // namespace engine
