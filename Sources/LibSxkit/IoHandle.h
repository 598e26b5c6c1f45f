#pragma once

#include "plib/SharedBuf.h"

#include <condition_variable>
#include <functional>
#include <initializer_list>
#include <map>
#include <mutex>
#include <optional>
#include <queue>
#include <string>
#include <thread>
#include <unordered_map>

namespace sxlib {

/// The game's access to its resources and to its own files in the writable folder. Whatever takes a
/// callback is a job for one worker thread, which exists only while there is work and runs the jobs in
/// order. Callbacks run on that thread; `scheduleFunc` is their way back to the main one. A job for
/// later waits on a timer thread of its own, which also exists only while there is such a job.
///
/// A file that was read through a link is written back through it, for as long as the link leads to
/// the same file: that file is replaced in its own folder, where nothing else is touched, and the link
/// stays. Any other link at a written name is replaced, and what it leads to is never written. A
/// writable folder that has gone is made again by the next write.
///
/// When the process exits, the jobs that are still waiting, those for later too, run before any static
/// object is destroyed.
class IoHandle {
public:
    using Job = std::function<void()>;
    using ReadCallback = std::function<void(plib::shared_buf<char>)>;
    using WriteCallback = std::function<void(bool written)>;

    /// Whether the log sees a job handed over and run. A job that tries again what failed before leaves
    /// no line of its own, so that a failure that lasts fills no log: its owner tells what comes of it.
    enum class Trace { Logged, Silent };

    static IoHandle& instance();

    /// The folders in which resources are looked for, in order.
    void setResourcePath(std::initializer_list<const char*> folders);
    /// The buffer has the file's size, and a NUL behind it. A missing file throws `engine::Error`.
    plib::shared_buf<char> loadResourceFile(const char* name);
    /// Here a missing file ends the process, as does any exception that leaves a job.
    void loadResourceFile(const char* name, const ReadCallback& cb);

    /// `cb` gets the text with its NUL, or the empty buffer if the file cannot be read, and then
    /// `errno` tells why.
    void readTextFile(const char* name, const ReadCallback& cb);
    /// Replaces the file with the text up to its first NUL.
    void writeTextFile(const char* name, plib::shared_buf<char> text, const WriteCallback& cb = {},
                       Trace trace = Trace::Logged);
    /// These two act at once, ahead of any waiting job.
    bool removeFile(const char* name);
    bool checkFileExists(const char* name);

    /// Queues a job. A job may queue further ones.
    void process(const Job& job);
    /// Queues a job once `delayMs` have passed on the steady clock, which goes on in the background and
    /// without the focus, or as soon as the process begins to end. Once it has begun, nothing is left
    /// for later: the job is dropped, and the result is false. The job runs `Trace::Silent`.
    bool processLater(long long delayMs, const Job& job);
    /// Returns once every job has run, those queued by jobs too, and those for later that are due by
    /// now. Not to be called by a job.
    void waitUntilIdle();

private:
    /// A thread that exists only while there is work for it. It ends by clearing `running`, under
    /// `queueLock`, once it finds none left.
    struct Helper {
        bool running = false;
        std::thread thread;
    };

    IoHandle();
    ~IoHandle();

    void work();
    /// Ends the worker's turn if there is no job left.
    std::optional<Job> takeJob();
    /// Where a job reads or writes the file at `path`.
    std::string readingPlace(const std::string& path);
    std::string writingPlace(const std::string& path);
    /// Lets the jobs that are left end soon, runs those for later at once, and waits for them all.
    void finish();
    /// These need `queueLock`.
    void queue(const Job& job, Trace trace);
    void queueJobsDueBy(long long moment);
    /// Starts the helper on `task`, unless it is running.
    void wake(Helper& helper, void (IoHandle::*task)());
    /// The timer thread: it queues each job for later when it is due.
    void keepTime();

    /// The files that were read through the link at each path. Only jobs touch it.
    std::unordered_map<std::string, std::string> linkedFiles;

    /// Guards all the members below it, and is never held while a job runs.
    std::mutex queueLock;
    Helper worker;
    std::queue<Job> jobQueue;
    std::condition_variable becameIdle;
    /// Jobs for later, by the moment on the steady clock when they are due.
    std::multimap<long long, Job> laterJobs;
    Helper timer;
    bool ending = false;
    std::condition_variable laterJobsChanged;
};

} // namespace sxlib
