#include "engine/desktop/FolderClaim.h"

#include "engine/files/Files.h"
#include "engine/log/Log.h"
#include "engine/shelter/Shelter.h"

#include <SDL.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <system_error>
#include <utility>

namespace engine {

namespace {

constexpr const char* CLAIM_FILE = ".lock";

std::string reason(int number)
{
    return std::generic_category().message(number);
}

/// The descriptor of the claim, or -1 with `errno` set. It is open for writing, since over NFS an
/// exclusive lock needs that, and for reading only where writing is refused, as on a read-only disk:
/// a local lock needs no more.
int openClaim(const std::string& path)
{
    // Never through a link, and never waiting on a pipe that someone put there.
    constexpr int FLAGS = O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    constexpr mode_t NEW_FILE_MODE = 0600;
    int descriptor = open(path.c_str(), O_RDWR | FLAGS, NEW_FILE_MODE);
    if (descriptor < 0 && (errno == EACCES || errno == EPERM || errno == EROFS))
        descriptor = open(path.c_str(), O_RDONLY | FLAGS, NEW_FILE_MODE);
    // An older build made the file open to others, who could then hold the claim.
    struct stat file {};
    if (descriptor >= 0 && fstat(descriptor, &file) == 0 && file.st_uid == geteuid() &&
        (file.st_mode & ~NEW_FILE_MODE & 0777) != 0)
        fchmod(descriptor, NEW_FILE_MODE);
    return descriptor;
}

/// Sets aside what stands at the name and is no plain file (a folder, a link, a socket), which
/// would keep the claim from ever being taken. False if it is still in the way.
bool makeWay(const std::string& path)
{
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0 || S_ISREG(status.st_mode))
        return true;
    const std::string shelter = setAside(path.c_str());
    if (!shelter.empty())
        log("Desktop: %s was no plain file, and is kept as %s", path.c_str(), shelter.c_str());
    return !shelter.empty();
}

void tellAlreadyRunning(const std::string& folder, const std::string& title)
{
    const std::string words = title + " is already running.";
    log("Desktop: %s Another process holds %s%s, so this one ends and touches nothing.", words.c_str(),
        folder.c_str(), CLAIM_FILE);
    // Without a display this fails at once, and the log has said it.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), words.c_str(), nullptr);
}

enum class Attempt {
    Held,
    HeldByAnother,
    Failed,
};

/// The lock on the claim's file, if this process has asked for one. It is taken on the main thread at
/// the start, and kept by the file worker.
class Claim {
public:
    /// Takes the claim on the file at `claimPath`, in place of any earlier one.
    Attempt take(const std::string& claimPath)
    {
        const std::scoped_lock guard(lock);
        if (descriptor >= 0)
            close(std::exchange(descriptor, -1));
        path = claimPath;
        told = 0;
        const Attempt attempt = tryToHold();
        if (attempt == Attempt::HeldByAnother)
            path.clear();
        return attempt;
    }

    void keep()
    {
        const std::scoped_lock guard(lock);
        if (path.empty() || holds())
            return;
        const int before = told;
        const Attempt attempt = tryToHold();
        if (attempt == Attempt::Held)
            log("Desktop: this game holds %s now, and so uses its folder alone.", path.c_str());
        else if (attempt == Attempt::HeldByAnother && before != EWOULDBLOCK)
            log("Desktop: another process took %s while this game did not hold it. This one goes on "
                "saving all the same: where both save, the last save wins.",
                path.c_str());
        if (attempt == Attempt::HeldByAnother)
            told = EWOULDBLOCK;
    }

private:
    /// Whether the file at the name is still the one that is locked. A name that cannot be looked at
    /// now, but is there, is taken to be: another try would only meet the lock that this process holds.
    /// Needs `lock`.
    bool holds() const
    {
        struct stat now {};
        if (descriptor < 0)
            return false;
        if (lstat(path.c_str(), &now) != 0)
            return errno != ENOENT && errno != ENOTDIR;
        return now.st_dev == device && now.st_ino == inode;
    }

    /// Needs `lock`. A failure is logged unless it is the one that was told last.
    Attempt tryToHold()
    {
        if (!makeWay(path))
            return fail("is no plain file, and cannot be set aside", errno);
        const int fresh = openClaim(path);
        if (fresh < 0)
            return fail("cannot be opened", errno);
        while (flock(fresh, LOCK_EX | LOCK_NB) != 0) {
            if (errno == EINTR)
                continue;
            const int refusal = errno;
            close(fresh);
            return refusal == EWOULDBLOCK ? Attempt::HeldByAnother : fail("cannot be locked", refusal);
        }
        struct stat file {};
        if (fstat(fresh, &file) != 0) {
            const int refusal = errno;
            close(fresh);
            return fail("cannot be looked at", refusal);
        }
        // The lock on a file that has been deleted or replaced keeps nobody off.
        if (descriptor >= 0)
            close(descriptor);
        descriptor = fresh;
        device = file.st_dev;
        inode = file.st_ino;
        told = 0;
        return Attempt::Held;
    }

    Attempt fail(const char* what, int refusal)
    {
        if (refusal != told)
            log("Desktop: %s %s (%s), so nothing keeps a second game off this folder.", path.c_str(), what,
                reason(refusal).c_str());
        told = refusal;
        return Attempt::Failed;
    }

    std::mutex lock;
    /// Empty where no claim is asked for.
    std::string path;
    /// It stays open, and so locked, until the process ends.
    int descriptor = -1;
    dev_t device = 0;
    ino_t inode = 0;
    /// Why the claim does not hold, as the log has last been told; 0 while it holds.
    int told = 0;
};

/// It outlives every function's statics, so that the file worker may save at exit.
Claim processClaim;

} // namespace

bool claimWritableFolder(const std::string& folder, const std::string& title)
{
    // A folder that is not there has no game on it; the game would make it anyway.
    std::error_code ignored;
    Files::makeFolder(folder, ignored);
    switch (processClaim.take(folder + CLAIM_FILE)) {
    case Attempt::HeldByAnother:
        tellAlreadyRunning(folder, title);
        return false;
    case Attempt::Held:
        log("Desktop: this game alone uses %s while it runs.", folder.c_str());
        return true;
    case Attempt::Failed:
        return true;
    }
    return true;
}

void keepWritableFolderClaim()
{
    processClaim.keep();
}

} // namespace engine
