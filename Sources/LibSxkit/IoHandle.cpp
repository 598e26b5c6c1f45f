/*
 * Runs file work as jobs on a worker thread, which `queue` starts when needed and which ends
 * itself when `takeJob` finds nothing. Jobs for later wait in a map ordered by due time, and a
 * timer thread moves them into the same queue. One lock guards the queue, the map and the state of
 * both threads, so a thread's decision to end cannot cross with a new job. At exit, `finish`
 * refuses new jobs for later, queues the waiting ones at once and waits for the worker.
 */
#include "LibSxkit/IoHandle.h"

#include "engine/files/Files.h"
#include "engine/log/Log.h"
#include "plib/Io.h"
#include "plib/System.h"
#include "plib/Thread.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <limits>
#include <string>

using Buffer = plib::shared_buf<char>;

namespace sxlib {

namespace {

constexpr const char* LAST_SEARCH_PATH = "not_used_stub_path";

std::string writablePath(const char* name)
{
    return engine::files().getWritableFolder() + name;
}

Buffer readResource(const std::string& name)
{
    const std::string bytes = engine::files().readResource(name);
    // The extra byte is for the NUL that `c_str()` supplies: 5 bytes of content take a block of 6,
    // while the buffer's size stays 5.
    void* block = std::malloc(bytes.size() + 1);
    if (block)
        std::memcpy(block, bytes.c_str(), bytes.size() + 1);
    Buffer buffer;
    buffer.fastset(block, static_cast<unsigned>(bytes.size()));
    return buffer;
}

bool writeText(const std::string& path, const Buffer& text, plib::io::Folder folder)
{
    const char* bytes = text.get();
    // The size bounds the search for a NUL, so a text without one is written whole. Of the 5 bytes
    // "ab", NUL, "cd", only 2 are written. An empty buffer gives false and leaves the file alone.
    return bytes && plib::io::writeBinaryFile(path.c_str(), bytes,
                                              static_cast<unsigned>(strnlen(bytes, text.size())), folder);
}

} // namespace

IoHandle& IoHandle::instance()
{
    static IoHandle handle;
    return handle;
}

IoHandle::IoHandle()
{
    // Waiting in the destructor alone would be too late for jobs that use statics younger than this one.
    // The main thread's thread-local objects are destroyed before all statics.
    struct ExitGuard {
        IoHandle& handle;
        ~ExitGuard() { handle.finish(); }
    };
    // The guard belongs to the thread that first calls `instance()`, so that call has to come from
    // the main thread for the order above to hold.
    thread_local const ExitGuard guard{*this};
}

IoHandle::~IoHandle()
{
    // This second pass catches jobs that were queued after the guard had run.
    finish();
}

void IoHandle::finish()
{
    // A lock that another program holds must not keep the process from ending.
    plib::io::prepareToQuit();
    std::thread lastTimer;
    if (const auto lock = plib::waithandle::create(&queueLock)) {
        // `processLater` checks this flag under the same lock, so no job for later can be added
        // after the sweep below.
        ending = true;
        queueJobsDueBy(std::numeric_limits<long long>::max());
        // Nothing starts a timer any more, so it is this thread's to join.
        lastTimer = std::move(timer.thread);
    }
    // The lock is released by now, because `keepTime` needs it to notice the empty map and return.
    if (lastTimer.joinable())
        lastTimer.join();
    waitUntilIdle();
}

void IoHandle::setResourcePath(std::initializer_list<const char*> folders)
{
    std::vector<std::string> paths(folders.begin(), folders.end());
    paths.emplace_back(LAST_SEARCH_PATH);
    engine::files().setSearchPaths(std::move(paths));
}

Buffer IoHandle::loadResourceFile(const char* name)
{
    engine::log("File::loadResourceFile(): %s", name);
    return readResource(name);
}

void IoHandle::loadResourceFile(const char* name, const ReadCallback& cb)
{
    engine::log("File::loadResourceFile(): %s", name);
    // The name is copied, since the caller's pointer may be gone by the time the job runs.
    process([resource = std::string(name), cb] { cb(readResource(resource)); });
}

void IoHandle::readTextFile(const char* name, const ReadCallback& cb)
{
    const std::string path = writablePath(name);
    engine::log("File::readTextFile(): %s", path.c_str());
    process([this, path, cb] {
        const Buffer text = plib::io::readTextFile(readingPlace(path).c_str());
        // Logging may change `errno`, and the callback is to see the value that the read left.
        const int reason = errno;
        engine::log("File::readTextFile() callback: \n%s", text ? text.get() : "");
        errno = reason;
        cb(text);
    });
}

void IoHandle::writeTextFile(const char* name, Buffer text, const WriteCallback& cb, Trace trace)
{
    const std::string path = writablePath(name);
    if (trace == Trace::Logged)
        engine::log("File::writeTextFile(): %s", path.c_str());
    Job job = [this, path, text = std::move(text), cb] {
        // The place is chosen inside the job, not by the caller: a read queued earlier may still
        // have to record the link, and `linkedFiles` has no lock.
        const std::string place = writingPlace(path);
        const bool own = place == path;
        // The folder is made only for a file of the game's own. When writing through a link, the
        // check stops at `own` and creates nothing.
        if (own && engine::files().makeWritableFolder())
            engine::log("File::writeTextFile(): the folder of %s was gone, and is made again", path.c_str());
        const bool written = writeText(place, text, own ? plib::io::Folder::Own : plib::io::Folder::Theirs);
        if (cb)
            cb(written);
    };
    const auto lock = plib::waithandle::create(&queueLock);
    queue(job, trace);
}

std::string IoHandle::readingPlace(const std::string& path)
{
    std::string target = plib::io::linkedFile(path.c_str());
    // An empty target means there is no link to follow, so what an earlier read recorded is
    // dropped.
    if (target.empty()) {
        linkedFiles.erase(path);
        return path;
    }
    engine::log("File::readTextFile(): %s leads to %s, and is saved there", path.c_str(), target.c_str());
    return linkedFiles[path] = std::move(target);
}

std::string IoHandle::writingPlace(const std::string& path)
{
    const auto linked = linkedFiles.find(path);
    if (linked == linkedFiles.end())
        return path;
    // The link is followed again at each write. If the read went to A and the link now leads to B,
    // the record is dropped and `path` itself is written, not B.
    std::string target = plib::io::linkedFile(path.c_str());
    if (target == linked->second)
        return target;
    engine::log("File::writeTextFile(): %s no longer leads to %s, and gets a file of its own", path.c_str(),
                linked->second.c_str());
    linkedFiles.erase(linked);
    return path;
}

bool IoHandle::removeFile(const char* name)
{
    const std::string path = writablePath(name);
    engine::log("File::removeFile(): %s", path.c_str());
    return engine::Files::removeFile(path);
}

bool IoHandle::checkFileExists(const char* name)
{
    return engine::Files::fileExists(writablePath(name));
}

void IoHandle::process(const Job& job)
{
    const auto lock = plib::waithandle::create(&queueLock);
    queue(job, Trace::Logged);
}

bool IoHandle::processLater(long long delayMs, const Job& job)
{
    const auto lock = plib::waithandle::create(&queueLock);
    if (ending)
        return false;
    // At moment 1000, a delay of 500 gives the key 1500. Jobs with equal keys are all kept, in the
    // order they were added.
    laterJobs.emplace(plib::steadyNow() + delayMs, job);
    // The timer may be asleep until a later job is due, and must look again in case this one is
    // earlier.
    laterJobsChanged.notify_all();
    wake(timer, &IoHandle::keepTime);
    return true;
}

void IoHandle::queue(const Job& job, Trace trace)
{
    if (trace == Trace::Logged)
        jobQueue.push([job] {
            engine::log("File::process() handle func.");
            job();
        });
    else
        jobQueue.push(job);
    wake(worker, &IoHandle::work);
}

void IoHandle::wake(Helper& helper, void (IoHandle::*task)())
{
    if (helper.running)
        return;
    // The last thread has nothing left to do but return.
    if (helper.thread.joinable())
        helper.thread.join();
    // The caller holds `queueLock`, so the new thread cannot reach its first check, or clear
    // `running`, before it is set below.
    helper.thread = std::thread(task, this);
    helper.running = true;
}

void IoHandle::queueJobsDueBy(long long moment)
{
    // A job due exactly at `moment` is included: with keys 1000, 1500 and 1600, the moment 1500
    // takes the first two.
    const auto due = laterJobs.upper_bound(moment);
    for (auto job = laterJobs.begin(); job != due; ++job)
        queue(job->second, Trace::Silent);
    laterJobs.erase(laterJobs.begin(), due);
    laterJobsChanged.notify_all();
}

void IoHandle::keepTime()
{
    std::unique_lock lock(queueLock);
    while (!laterJobs.empty()) {
        const long long now = plib::steadyNow();
        // The wait gives up the lock. Whatever ends it, the loop reads the map and the clock anew,
        // so an early wake-up does no harm.
        if (const long long wait = laterJobs.begin()->first - now; wait > 0)
            laterJobsChanged.wait_for(lock, std::chrono::milliseconds(wait));
        else
            queueJobsDueBy(now);
    }
    timer.running = false;
}

void IoHandle::waitUntilIdle()
{
    std::unique_lock lock(queueLock);
    // Due jobs are queued here because the timer thread may not have woken for them yet.
    queueJobsDueBy(plib::steadyNow());
    // The worker clears `running` only on an empty queue, so this also covers jobs queued by jobs.
    // A job that waited here would wait for itself.
    becameIdle.wait(lock, [this] { return !worker.running; });
    if (worker.thread.joinable())
        worker.thread.join();
}

void IoHandle::work()
{
    // Each job is destroyed before the next is taken, and outside the lock.
    while (const std::optional<Job> job = takeJob())
        (*job)();
}

std::optional<IoHandle::Job> IoHandle::takeJob()
{
    const auto lock = plib::waithandle::create(&queueLock);
    if (jobQueue.empty()) {
        // The check and the flag share one lock: a job queued before is found here, and one queued
        // after starts a new thread.
        worker.running = false;
        becameIdle.notify_all();
        return std::nullopt;
    }
    Job job = std::move(jobQueue.front());
    jobQueue.pop();
    return job;
}

} // namespace sxlib
