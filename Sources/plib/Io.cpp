#include "plib/Io.h"

#include "engine/log/Log.h"
#include "plib/Format.h"
#include "plib/System.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

namespace plib::io {

namespace {

/// How often a writer looks whether a lock held by another program has been let go.
constexpr auto LOCK_RETRY_PAUSE = std::chrono::milliseconds(10);

/// The moment after which no write waits for a lock any more; none until the process ends.
std::atomic<long long> quitDeadline = std::numeric_limits<long long>::max();

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

File openFile(const char* path, const char* mode)
{
    return File(path ? std::fopen(path, mode) : nullptr);
}

/// The stream of an open descriptor, which it then owns; null if there is none.
File adopt(int descriptor, const char* mode)
{
    File file(descriptor >= 0 ? fdopen(descriptor, mode) : nullptr);
    if (descriptor >= 0 && !file)
        close(descriptor);
    return file;
}

/// Opens only a regular file, and tells its size. Without blocking, since a pipe or a device opened
/// to be read could stall for ever.
File openRegularFile(const char* path, struct stat& status)
{
    if (!path) {
        errno = EINVAL;
        return nullptr;
    }
    const int descriptor = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return nullptr;
    int reason = 0;
    if (fstat(descriptor, &status) != 0)
        reason = errno;
    else if (!S_ISREG(status.st_mode))
        reason = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
    else if (status.st_size > INT_MAX)
        reason = EFBIG;
    if (reason == 0)
        return adopt(descriptor, "rb");
    close(descriptor);
    errno = reason;
    return nullptr;
}

/// Reads a file into a buffer that has `padding` zero bytes behind the content.
shared_buf<char> readPadded(const char* path, unsigned* size, unsigned padding)
{
    struct stat status {};
    File file = openRegularFile(path, status);
    if (!file)
        return {};

    const auto length = static_cast<unsigned>(status.st_size);
    shared_buf<char> buffer(length + padding);
    if (std::fread(buffer.get(), 1, length, file.get()) != length) {
        // Without an error the file was cut short while it was read.
        const int reason = std::ferror(file.get()) ? errno : EIO;
        file.reset();
        errno = reason;
        return {};
    }
    if (size)
        *size = length;
    return buffer;
}

/// `path.suffix` for the first number, and `path.number.suffix` for the later ones.
std::string numbered(const char* path, int number, const char* suffix)
{
    return number == 1 ? make_str("%0.%1", path, suffix) : make_str("%0.%1.%2", path, number, suffix);
}

/// The permission bits of the file that a write replaces, if a file of its own stands at the name.
std::optional<mode_t> permissionsOf(const char* path)
{
    struct stat status {};
    if (lstat(path, &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return status.st_mode & ACCESSPERMS;
}

/// Makes a file that did not stand there before, so that nothing planted under its name (a link,
/// above all) is written through. Without given permissions it gets those of an ordinary new file.
int createNew(const std::string& path, std::optional<mode_t> permissions)
{
    constexpr mode_t NEW_FILE_MODE = 0666;
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                                permissions.value_or(NEW_FILE_MODE));
    // The umask may have taken bits away. Where the file system keeps no modes the file is still
    // never more open than the old one.
    if (descriptor >= 0 && permissions)
        fchmod(descriptor, *permissions);
    return descriptor;
}

void keepAside(const char* path)
{
    const std::string shelter = setAside(path);
    if (!shelter.empty())
        engine::log("plib::io: %s was in the way, and is kept as %s", path, shelter.c_str());
}

/// Makes the file at the fixed temporary name of the writer's own folder, whatever stood there.
int createAtFixedName(const std::string& path, std::optional<mode_t> permissions)
{
    // A folder cannot be unlinked, and would keep every later write from landing.
    if (unlink(path.c_str()) != 0 && errno != ENOENT)
        keepAside(path.c_str());
    return createNew(path, permissions);
}

/// Makes the temporary file beside `path` under the first free name of `path.tmp`, `path.2.tmp`, and
/// so on, which it leaves in `temporary`; that stays empty if none is made.
int createAtFreeName(const char* path, std::optional<mode_t> permissions, std::string& temporary)
{
    for (int number = 1;; ++number) {
        const std::string name = numbered(path, number, "tmp");
        const int descriptor = createNew(name, permissions);
        if (descriptor >= 0)
            temporary = name;
        if (descriptor >= 0 || errno != EEXIST)
            return descriptor;
    }
}

/// Sets aside what stands at the name of the file and is neither a file nor a link: a rename would
/// fail on a folder, and destroy a pipe or a socket.
void makeWay(const char* path)
{
    struct stat status {};
    if (lstat(path, &status) == 0 && !S_ISREG(status.st_mode) && !S_ISLNK(status.st_mode))
        keepAside(path);
}

bool writeToDisk(int descriptor, const void* data, unsigned n)
{
    const File file = adopt(descriptor, "wb");
    return file && std::fwrite(data, 1, n, file.get()) == n && std::fflush(file.get()) == 0 &&
           fsync(fileno(file.get())) == 0;
}

/// Makes the writers of one folder take turns, for as long as it lives.
class FolderLock {
public:
    explicit FolderLock(const std::string& filePath)
    {
        const std::string folder = filePath.substr(0, filePath.rfind('/') + 1) + ".";
        descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (descriptor >= 0)
            turnTaken = takeTurn();
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    ~FolderLock()
    {
        if (descriptor >= 0)
            close(descriptor);
    }

    /// Whether the writer may go ahead. If not, `errno` is EWOULDBLOCK.
    bool isTaken() const { return turnTaken; }

    /// Makes the folder's entries durable, a rename among them. A folder that could not be opened
    /// cannot be synced either, and is left as the lock leaves it.
    bool sync() const
    {
        if (descriptor < 0 || fsync(descriptor) == 0)
            return true;
        if (errno != EINVAL && errno != ENOTSUP)
            return false;
        // Some network and FUSE file systems sync no folder. The file is in its place all the same.
        static std::atomic<bool> told = false;
        if (!told.exchange(true))
            engine::log(
                "plib::io: the folder of a save cannot be synced (%s), so saves may not outlast a crash",
                std::generic_category().message(errno).c_str());
        return true;
    }

private:
    /// Waits a patience at most for another writer, who may be another program. Where a file system
    /// has no locks the writers go ahead without, since not to save at all would be worse.
    bool takeTurn() const
    {
        const long long deadline = std::min(steadyNow() + LOCK_PATIENCE_MS, quitDeadline.load());
        while (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
            if (errno == EINTR)
                continue;
            if (errno != EWOULDBLOCK)
                return true;
            if (steadyNow() >= deadline) {
                errno = EWOULDBLOCK;
                return false;
            }
            std::this_thread::sleep_for(LOCK_RETRY_PAUSE);
        }
        return true;
    }

    int descriptor = -1;
    bool turnTaken = true;
};

} // namespace

bool isFileExists(const char* path)
{
    return openFile(path, "rb") != nullptr;
}

shared_buf<char> readTextFile(const char* path, unsigned* size)
{
    return readPadded(path, size, 1);
}

shared_buf<char> readBinaryfile(const char* path, unsigned* size)
{
    return readPadded(path, size, 0);
}

bool writeBinaryFile(const char* path, const void* data, unsigned n, Folder folder)
{
    if (!path || !data) {
        errno = EINVAL;
        return false;
    }

    // The lock keeps two running games from mixing their bytes in the temporary file.
    const FolderLock lock(path);
    if (!lock.isTaken())
        return false;
    const std::optional<mode_t> permissions = permissionsOf(path);
    std::string temporary = folder == Folder::Own ? std::string(path) + ".tmp" : std::string();
    const int descriptor = folder == Folder::Own ? createAtFixedName(temporary, permissions)
                                                 : createAtFreeName(path, permissions, temporary);
    if (writeToDisk(descriptor, data, n)) {
        if (folder == Folder::Own)
            makeWay(path);
        if (std::rename(temporary.c_str(), path) == 0)
            return lock.sync();
    }

    const int reason = errno;
    if (!temporary.empty())
        unlink(temporary.c_str());
    errno = reason;
    return false;
}

bool writeTextFile(const char* path, const char* text, Folder folder)
{
    return writeBinaryFile(path, text, text ? static_cast<unsigned>(std::strlen(text)) : 0, folder);
}

void prepareToQuit()
{
    long long none = std::numeric_limits<long long>::max();
    quitDeadline.compare_exchange_strong(none, steadyNow() + LOCK_PATIENCE_MS);
}

std::string linkedFile(const char* path)
{
    namespace fs = std::filesystem;
    std::error_code failure;
    if (!path || !fs::is_symlink(fs::symlink_status(path, failure)))
        return {};
    const fs::path target = fs::canonical(path, failure);
    if (failure || !fs::is_regular_file(fs::status(target, failure)))
        return {};
    return target;
}

} // namespace plib::io
