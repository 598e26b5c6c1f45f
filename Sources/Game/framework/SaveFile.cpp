#include "Game/framework/SaveFile.h"

#include "LibSxkit/IoHandle.h"
#include "LibSxkit/LibSxkit.h"
#include "engine/desktop/FolderClaim.h"
#include "engine/files/Files.h"
#include "engine/log/Log.h"
#include "plib/Io.h"

#include <cerrno>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <utility>

namespace {

/// How long a save that did not land waits before it is tried again.
constexpr long long RETRY_DELAY_SECONDS = 5;
constexpr long long RETRY_DELAY_MS = RETRY_DELAY_SECONDS * 1000;

enum class Outcome {
    Read,
    Gone, ///< There was no file, or it has been set aside.
    InTheWay,
};

/// A name that cannot even be looked up counts as taken.
bool isFree(const std::string& path)
{
    std::error_code ignored;
    return std::filesystem::symlink_status(path, ignored).type() == std::filesystem::file_type::not_found;
}

/// What stands at a name that cannot be read, in words for the log.
std::string kindOf(const std::string& path)
{
    namespace fs = std::filesystem;
    const auto name = [](fs::file_type type) -> std::string {
        switch (type) {
        case fs::file_type::directory:
            return "a folder";
        case fs::file_type::fifo:
            return "a pipe";
        case fs::file_type::socket:
            return "a socket";
        case fs::file_type::block:
        case fs::file_type::character:
            return "a device";
        case fs::file_type::not_found:
            return "nothing";
        default:
            return "something unknown";
        }
    };
    std::error_code failure;
    const fs::file_type type = fs::symlink_status(path, failure).type();
    if (type != fs::file_type::symlink)
        return name(type);
    const fs::file_type target = fs::status(path, failure).type();
    return failure.value() == ELOOP ? "a link that leads round in a loop" : "a link to " + name(target);
}

/// Whether what stands at the name is sure to be no file that could be read, now or at a later start:
/// neither a regular file nor a link to one. What cannot even be looked at may be a file.
bool isNoFile(const std::string& path)
{
    namespace fs = std::filesystem;
    std::error_code failure;
    const fs::file_type type = fs::symlink_status(path, failure).type();
    if (failure)
        return false;
    if (type != fs::file_type::symlink)
        return type != fs::file_type::regular;
    const fs::file_type target = fs::status(path, failure).type();
    const int reason = failure.value();
    if (failure)
        return reason == ENOENT || reason == ENOTDIR || reason == ELOOP;
    return target != fs::file_type::regular;
}

/// Renames what stands at the name, never following it, so that nothing is lost and the name is free.
Outcome setAside(const std::string& path)
{
    const std::string shelter = plib::io::setAside(path.c_str());
    if (shelter.empty()) {
        engine::log("SaveFile: %s cannot be set aside: %s", path.c_str(),
                    std::generic_category().message(errno).c_str());
        return Outcome::InTheWay;
    }
    engine::log("SaveFile: it is kept as %s", shelter.c_str());
    return Outcome::Gone;
}

Outcome takeIn(const std::string& path, const plib::shared_buf<char>& content, const SaveFile::Reader& read)
{
    if (!content) {
        const int reason = errno;
        if (isFree(path))
            return Outcome::Gone;
        if (isNoFile(path)) {
            engine::log("SaveFile: %s cannot be read, since it is %s.", path.c_str(), kindOf(path).c_str());
            return setAside(path);
        }
        // A disk that fails once, a lack of descriptors or a file of another user's: the next start
        // may well read it.
        engine::log("SaveFile: %s cannot be read (%s). It stays as it is, and nothing is saved over it.",
                    path.c_str(), std::generic_category().message(reason).c_str());
        return Outcome::InTheWay;
    }

    try {
        read(content.get());
        return Outcome::Read;
    } catch (const std::exception& fault) {
        engine::log("SaveFile: %s is damaged: %s", path.c_str(), fault.what());
        return setAside(path);
    }
}

} // namespace

struct SaveFile::Saves : std::enable_shared_from_this<Saves> {
    explicit Saves(const char* name) : name(name) {}

    /// Hands the newest text to the worker; `again` if it has been handed over before. Needs `lock`.
    void write(bool again);
    /// How save `number` went, on the worker.
    void settle(unsigned number, bool again, bool written, int reason);
    /// The job that tries the due save again, unless a later one has made it moot.
    void retry();
    void tell(int reason) const;
    /// Tells that the process ends with the save due, and what the file then holds.
    void tellTheEnd() const;
    void drop();

    const char* const name;
    std::mutex lock;
    /// Nothing that is still to come is written: the file's object is gone, or reads the file anew.
    bool dropped = false;
    /// The count of saves so far; the last of them is the one that counts.
    unsigned handedOver = 0;
    plib::shared_buf<char> newest;
    /// The number of the newest save if it has not landed, or 0.
    unsigned due = 0;
    bool retryQueued = false;
    /// Why the save that is due failed last, as the log has already been told.
    int toldReason = 0;
};

void SaveFile::Saves::write(bool again)
{
    using Trace = sxlib::IoHandle::Trace;
    sxlib::IoHandle::instance().writeTextFile(
        name, newest,
        [self = shared_from_this(), number = handedOver, again](bool written) {
            self->settle(number, again, written, errno);
            // The claim on the folder is lost if its file is deleted, or the folder removed.
            engine::keepWritableFolderClaim();
        },
        again ? Trace::Silent : Trace::Logged);
}

void SaveFile::Saves::settle(unsigned number, bool again, bool written, int reason)
{
    const std::lock_guard guard(lock);
    const bool isNewest = number == handedOver && !dropped;
    if (written) {
        if (isNewest && due != 0)
            engine::log("SaveFile: %s is saved now.", name);
        if (isNewest)
            due = toldReason = 0;
        return;
    }
    // A line every few seconds, for as long as a lock stays held or the disk full, would be too many.
    if (!again || reason != toldReason)
        tell(reason);
    if (!isNewest)
        return;
    due = number;
    toldReason = reason;
    if (retryQueued)
        return;
    retryQueued = sxlib::IoHandle::instance().processLater(RETRY_DELAY_MS,
                                                           [self = shared_from_this()] { self->retry(); });
    if (!retryQueued)
        tellTheEnd();
    else if (!again)
        engine::log("SaveFile: %s is tried again every %lld s until it is saved.", name, RETRY_DELAY_SECONDS);
}

void SaveFile::Saves::retry()
{
    const std::lock_guard guard(lock);
    retryQueued = false;
    // Written while the lock is held, so that a save that comes later is also written later.
    if (due == handedOver && due != 0 && !dropped)
        write(true);
}

void SaveFile::Saves::tellTheEnd() const
{
    const std::string path = engine::files().getWritableFolder() + name;
    if (isFree(path) || isNoFile(path))
        engine::log("SaveFile: %s could not be saved before the end, so there is none.", name);
    else
        engine::log("SaveFile: %s could not be saved before the end, so it keeps what it held before.", name);
}

void SaveFile::Saves::tell(int reason) const
{
    if (reason == EWOULDBLOCK)
        engine::log("SaveFile: %s is not saved, because another program keeps its folder locked.", name);
    else
        engine::log("SaveFile: %s is not saved: %s", name, std::generic_category().message(reason).c_str());
}

void SaveFile::Saves::drop()
{
    const std::lock_guard guard(lock);
    dropped = true;
}

SaveFile::SaveFile(const char* name) : name(name), saves(std::make_shared<Saves>(name)) {}

SaveFile::~SaveFile()
{
    saves->drop();
}

void SaveFile::load(Reader read, std::function<void()> startAfresh)
{
    writable = true;
    std::exchange(saves, std::make_shared<Saves>(name))->drop();
    const std::string path = engine::files().getWritableFolder() + name;
    sxlib::IoHandle::instance().readTextFile(name, [=, this](const plib::shared_buf<char>& content) {
        const Outcome outcome = takeIn(path, content, read);
        if (outcome == Outcome::Read)
            return;
        sxlib::scheduleFunc([=, this] {
            writable = outcome == Outcome::Gone;
            startAfresh();
        });
    });
}

void SaveFile::save(const std::string& text)
{
    if (!writable) {
        engine::log("SaveFile: %s is not saved, because that would destroy the old one.", name);
        return;
    }

    const std::lock_guard guard(saves->lock);
    ++saves->handedOver;
    saves->newest = plib::make_charbuf(text.c_str(), static_cast<unsigned>(text.size()));
    saves->write(false);
}
