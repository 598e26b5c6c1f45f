/*
 * Tests how files are read, replaced and set aside, down to what reaches the disk. The test
 * program defines its own fsync() and renameat2(), which record or refuse a call and otherwise
 * pass it on to the C library. A write fills a file under a temporary name, syncs it, renames it
 * into place and syncs the folder, and the tests check that order and what remains when a step
 * fails. The switches and the record are shared by the whole process, so a test that sets a switch
 * sets it back before it ends, unless its process ends with it.
 */
#include "plib/Io.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/Throws.h"

#include <dlfcn.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <thread>

using namespace plib;
namespace fs = std::filesystem;

namespace {

/// What one sync made durable: a file, or a folder with the names that it held then.
struct Synced {
    // Taken from the open descriptor at the time of the sync, so a file that is renamed later
    // stays here under its earlier name.
    fs::path path;
    std::vector<std::string> names;
};

// Guards the record below, as writers on two threads may sync at once.
std::mutex syncLock;
std::vector<Synced> syncs;
/// The error with which a sync of a folder fails, as on some network and FUSE file systems (EINVAL)
/// or on a failing disk (EIO); none while 0.
std::atomic<int> folderSyncError = 0;
/// As on a file system that cannot be asked not to replace what a rename finds at its new name.
std::atomic<bool> renamesCannotRefuseToReplace = false;

} // namespace

/// Stands in for the C library's, to see what a save syncs, and then syncs as that would.
extern "C" int fsync(int descriptor)
{
    // RTLD_NEXT finds the definition after this one; calling fsync() by name here would recurse
    // without end.
    static const auto realSync = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    Synced synced{fs::read_symlink("/proc/self/fd/" + std::to_string(descriptor)), {}};
    const bool folder = fs::is_directory(synced.path);
    // Listed before the sync, so the names show whether a rename had already happened.
    if (folder)
        for (const auto& entry : fs::directory_iterator(synced.path))
            synced.names.push_back(entry.path().filename());

    const std::scoped_lock lock(syncLock);
    syncs.push_back(std::move(synced));
    // Files still sync for real; just folders are made to fail, and the attempt is on record by
    // then.
    if (folder && folderSyncError != 0) {
        errno = folderSyncError;
        return -1;
    }
    return realSync(descriptor);
}

extern "C" int renameat2(int oldFolder, const char* oldPath, int newFolder, const char* newPath,
                         unsigned flags)
{
    static const auto realRename = reinterpret_cast<int (*)(int, const char*, int, const char*, unsigned)>(
        dlsym(RTLD_NEXT, "renameat2"));
    // EINVAL is what the kernel answers where a file system does not support the flag. Renames
    // without the flag pass through.
    if (renamesCannotRefuseToReplace && (flags & RENAME_NOREPLACE) != 0) {
        errno = EINVAL;
        return -1;
    }
    return realRename(oldFolder, oldPath, newFolder, newPath, flags);
}

TEST(Io, ReadsBackWhatWasWritten)
{
    const test::TempFolder folder;
    const std::string path = folder.file("data");
    EXPECT_FALSE(io::isFileExists(path.c_str()));
    ASSERT_TRUE(io::writeTextFile(path.c_str(), "a longer first text"));
    // The second text is shorter, so leftovers of the first would show. Its length is passed
    // because it holds a zero byte.
    ASSERT_TRUE(io::writeBinaryFile(path.c_str(), "a\0b", 3));

    unsigned size = 0;
    const shared_buf<char> text = io::readTextFile(path.c_str(), &size);
    EXPECT_EQ(size, 3u);
    // The text buffer has one byte more than the reported size, a closing zero: 4 against 3. The
    // binary read adds none.
    EXPECT_EQ(std::string(text.get(), text.size()), std::string("a\0b\0", 4));
    EXPECT_EQ(io::readBinaryfile(path.c_str()).size(), 3u);
}

TEST(Io, TellsAnEmptyFileFromOneThatCannotBeRead)
{
    const test::TempFolder folder;
    const std::string empty = folder.file("empty");
    test::writeFile(empty, "");
    EXPECT_STREQ(io::readTextFile(empty.c_str()).get(), "");
    // An empty text still has its closing zero to hold, but an empty binary file would need a
    // buffer of size 0, which is refused.
    EXPECT_ERROR(io::readBinaryfile(empty.c_str()), "shared_buf::ctor() Size should be greater than 0.");

    // A pipe without a writer would block a reader for ever.
    const std::string pipe = folder.file("pipe");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);

    // An arbitrary start value: a failed read must leave it as it was.
    unsigned size = 7;
    for (const std::string& path :
         {folder.file("missing"), folder.path().string(), pipe, std::string("/dev/zero")})
        EXPECT_FALSE(io::readTextFile(path.c_str(), &size)) << path;
    EXPECT_FALSE(io::readTextFile(nullptr, &size));
    EXPECT_EQ(size, 7u);
}

TEST(Io, AWriteMakesItsFileAfreshWhateverLiesUnderTheTemporaryName)
{
    const test::TempFolder folder;
    const test::TempFolder elsewhere;
    const std::string outside = elsewhere.file("outside");
    const std::string path = folder.file("save");
    const std::string temporary = path + ".tmp";
    // The umask can be read only by setting it, so it is changed and put straight back.
    const mode_t mask = umask(022);
    umask(mask);

    // Opening the temporary name for writing as it stands would reach the outside file through
    // either link, create the missing one, or keep the mode of the leftover.
    const std::pair<const char*, std::function<void()>> plants[] = {
        {"a link", [&] { fs::create_symlink(outside, temporary); }},
        {"a hard link", [&] { fs::create_hard_link(outside, temporary); }},
        {"a link to nothing", [&] { fs::create_symlink(elsewhere.file("nothing"), temporary); }},
        {"a leftover open to all",
         [&] {
             test::writeFile(temporary, "left over");
             fs::permissions(temporary, fs::perms::all);
         }},
    };
    for (const auto& [plant, make] : plants) {
        SCOPED_TRACE(plant);
        test::writeFile(outside, "untouched");
        make();
        ASSERT_TRUE(io::writeTextFile(path.c_str(), "new"));

        EXPECT_EQ(test::readFile(outside), "untouched");
        EXPECT_FALSE(fs::exists(elsewhere.file("nothing")));
        EXPECT_EQ(fs::symlink_status(path).type(), fs::file_type::regular);
        EXPECT_EQ(fs::status(path).permissions(), static_cast<fs::perms>(0666 & ~mask));
        // A second link would mean that the planted file itself had been renamed into place.
        EXPECT_EQ(fs::hard_link_count(path), 1u);
        EXPECT_EQ(test::readFile(path), "new");
        // symlink_status() does not follow links, so even a link to nothing would be noticed.
        EXPECT_FALSE(fs::exists(fs::symlink_status(temporary)));
    }
}

TEST(Io, AWriteSyncsTheFileAndThenTheFolderThatItWasRenamedIn)
{
    const test::TempFolder folder;
    const std::string path = folder.file("save");
    // Earlier tests in the same process have left their own syncs here.
    syncs.clear();
    ASSERT_TRUE(io::writeTextFile(path.c_str(), "new"));

    const std::scoped_lock lock(syncLock);
    ASSERT_EQ(syncs.size(), 2u);
    // The temporary name proves that the file was synced before the rename, and the lone "save" in
    // the folder's list that the folder was synced after it.
    EXPECT_EQ(syncs[0].path, path + ".tmp");
    EXPECT_EQ(syncs[1].path, folder.path());
    EXPECT_THAT(syncs[1].names, testing::ElementsAre("save"));
}

/// Writes twice where no folder can be synced, and prints what came of it.
[[noreturn]] void writeTwiceWhereFoldersCannotBeSynced()
{
    const test::LogCapture log;
    const test::TempFolder folder;
    const std::string path = folder.file("save");
    // Stays set, as this process ends at the exit below.
    folderSyncError = EINVAL;
    const int landed =
        int(io::writeTextFile(path.c_str(), "first")) + int(io::writeTextFile(path.c_str(), "second"));
    const auto told = std::ranges::count_if(log.lines(), [](const std::string& line) {
        return line.find("cannot be synced (Invalid argument)") != std::string::npos;
    });
    // Goes to stderr because a death test matches its pattern against that stream.
    std::fprintf(stderr, "landed: %d, holds: %s, told: %d\n", landed, test::readFile(path).c_str(),
                 int(told));
    std::exit(0);
}

TEST(Io, AWriteLandsWhereTheFolderCannotBeSyncedAndTheLogSaysSoOnce)
{
    // The log says so once in a process, so only a fresh one shows it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(writeTwiceWhereFoldersCannotBeSynced(), testing::ExitedWithCode(0),
                testing::HasSubstr("landed: 2, holds: second, told: 1\n"));
}

TEST(Io, AWriteFailsWhereTheSyncOfTheFolderFailsForAnyOtherReason)
{
    const test::TempFolder folder;
    const std::string path = folder.file("save");
    // The first two errors say that folders cannot be synced here, and the write still counts; EIO
    // means that the disk failed, and so does the write.
    for (const auto& [error, lands] :
         {std::pair(EINVAL, true), std::pair(ENOTSUP, true), std::pair(EIO, false)}) {
        SCOPED_TRACE(error);
        folderSyncError = error;
        const bool written = io::writeTextFile(path.c_str(), "new");
        // Saved at once, before another call can overwrite errno.
        const int reason = errno;
        folderSyncError = 0;
        EXPECT_EQ(written, lands);
        if (!written) {
            EXPECT_EQ(reason, error);
        }
    }
}

TEST(Io, AWriteKeepsThePermissionsOfTheFileThatItReplaces)
{
    const test::TempFolder folder;
    const std::string path = folder.file("save");
    const mode_t usual = umask(0);
    // An old file passes on its mode whatever the umask: 0666 stays 0666 under 022. A new one gets
    // 0666 less the mask: 0644 under 022, 0600 under 077.
    const struct {
        int old; ///< -1 where no file stands.
        mode_t mask;
        int expected;
    } cases[] = {
        {0600, 022, 0600}, {0444, 022, 0444}, {0640, 002, 0640}, {0644, 077, 0644},
        {0666, 022, 0666}, {-1, 022, 0644},   {-1, 077, 0600},
    };
    for (const auto& [old, mask, expected] : cases) {
        SCOPED_TRACE(testing::Message() << std::oct << old << " under the umask " << mask);
        // The round with 0444 leaves a read-only file, which an ordinary user could not open to
        // write "old" into.
        fs::remove(path);
        if (old >= 0) {
            test::writeFile(path, "old");
            fs::permissions(path, static_cast<fs::perms>(old));
        }
        umask(mask);
        const bool written = io::writeTextFile(path.c_str(), "new");
        umask(0);
        EXPECT_TRUE(written);
        EXPECT_EQ(test::readFile(path), "new");
        const fs::perms found = fs::status(path).permissions();
        EXPECT_EQ(found, static_cast<fs::perms>(expected)) << std::oct << static_cast<int>(found);
    }
    umask(usual);
}

TEST(Io, TheSearchForAFreeDamagedNameTakesNoNameThatALinkToNothingHolds)
{
    for (const bool refusing : {true, false}) {
        SCOPED_TRACE(refusing ? "renames that refuse to replace" : "renames that replace");
        const test::TempFolder folder;
        const std::string path = folder.file("save");
        const std::string nothing = folder.file("nothing");
        test::writeFile(path, "mine");
        // A check that follows links would call this name free, since its target does not exist.
        fs::create_symlink(nothing, path + ".damaged");

        // Covers both ways: the rename itself refuses a taken name, or setAside() has to notice it
        // without that help.
        renamesCannotRefuseToReplace = !refusing;
        const std::string shelter = io::setAside(path.c_str());
        renamesCannotRefuseToReplace = false;

        EXPECT_EQ(shelter, path + ".2.damaged");
        // With an error code, a lost link fails the expectation instead of throwing.
        std::error_code failure;
        EXPECT_EQ(fs::read_symlink(path + ".damaged", failure), nothing) << failure.message();
        EXPECT_EQ(test::readFile(path + ".2.damaged"), "mine");
        EXPECT_FALSE(fs::exists(fs::symlink_status(path)));
    }
}

TEST(Io, AWriteThatFailsHalfWayLeavesTheOldFileWhole)
{
    const test::TempFolder folder;
    const std::string path = folder.file("save");
    test::writeFile(path, "old");

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops; an ordinary process could not raise the hard one again.
    const rlimit tight{100, usual.rlim_max};
    // By default this signal ends the process. Ignored, it lets the write past 100 bytes fail with
    // EFBIG.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool written = io::writeTextFile(path.c_str(), std::string(200, 'x').c_str());
    const int reason = errno;
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(written);
    EXPECT_EQ(reason, EFBIG);
    EXPECT_EQ(test::readFile(path), "old");
    // One entry means that the half-written temporary file is gone too.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
    EXPECT_FALSE(io::writeTextFile(folder.file("missing/save").c_str(), "x"));
}

TEST(Io, TwoWritersOfOneFileDoNotMixTheirBytes)
{
    const test::TempFolder folder;
    const std::string path = folder.file("save");
    // Different letters and lengths make a mixture, or a long text cut short, visible.
    const std::string texts[] = {std::string(9000, 'a'), std::string(5000, 'b')};

    const auto keepWriting = [&](const std::string& text) {
        for (int round = 0; round < 30; ++round) {
            ASSERT_TRUE(io::writeTextFile(path.c_str(), text.c_str()));
            const std::string found = test::readFile(path);
            // Compared inside ASSERT_TRUE, so a failure does not print thousands of letters.
            ASSERT_TRUE(found == texts[0] || found == texts[1]);
        }
    };
    // Declared last, so it is joined before the path, the texts and the folder that it uses go
    // away.
    const std::jthread other(keepWriting, texts[0]);
    keepWriting(texts[1]);
}
