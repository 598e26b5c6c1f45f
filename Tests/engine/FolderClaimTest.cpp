/*
 * Claims writable folders in a temporary directory and looks at what each claim leaves on disk, in
 * this process's descriptors and in the log. A claim is a lock on the file .lock inside the
 * folder, so the tests pair engine::claimWritableFolder with anotherMayClaim, which tells whether
 * a second claimant would get the folder. The helpers read access modes from /proc, try the file
 * as another user, and plant a socket where the lock file belongs.
 */
#include "engine/desktop/FolderClaim.h"
#include "support/LogCapture.h"
#include "support/SecondStart.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using test::anotherMayClaim;
using testing::ElementsAre;
namespace fs = std::filesystem;

namespace {

// These bits are 0755, the "755" that modeOf must still give for a folder the claim did not make.
constexpr fs::perms OPEN_FOLDER = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec;

/// How this process has the file open: whether for reading, writing or both, once for each descriptor.
std::vector<int> accessModesOf(const fs::path& file)
{
    std::vector<int> modes;
    // Each entry is a link to what the descriptor has open. Paths are compared by their text, so
    // `file` has to be absolute and free of symbolic links, or nothing matches and the list stays
    // empty.
    for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
        std::error_code failure;
        if (fs::read_symlink(entry.path(), failure) == file)
            modes.push_back(fcntl(std::stoi(entry.path().filename()), F_GETFL) & O_ACCMODE);
    }
    return modes;
}

/// Whether another user may open the file, as `flock -xn FILE` would to hold it.
bool anotherUserMayOpen(const fs::path& file)
{
    constexpr uid_t NOBODY = 65534;
    // Giving up root cannot be undone, so a child does it. It leaves through _exit, which neither
    // flushes the parent's copied output buffers nor runs its exit handlers. Without root, setuid
    // fails and the answer is no, whatever the file's mode.
    const pid_t child = fork();
    if (child == 0)
        _exit(setuid(NOBODY) == 0 && open(file.c_str(), O_RDONLY | O_NONBLOCK) >= 0 ? EXIT_SUCCESS
                                                                                    : EXIT_FAILURE);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

TEST(FolderClaim, OneProcessHoldsAFolderAndOneThatCannotBeClaimedIsUsedWithout)
{
    const test::TempFolder disk;
    fs::permissions(disk.path(), OPEN_FOLDER);
    const test::LogCapture log;
    const std::string folder = disk.file("made/by/the/claim/");
    EXPECT_TRUE(anotherMayClaim(folder));
    EXPECT_TRUE(fs::is_regular_file(folder + ".lock"));
    // The trial claim above left the folders and .lock behind but no lock, so this process can
    // still take it.
    ASSERT_TRUE(engine::claimWritableFolder(folder, "Game"));
    EXPECT_FALSE(anotherMayClaim(folder));

    // The file cannot be made: the claim is given up, and later tries say nothing more.
    const std::string blocked = disk.file("blocked/");
    fs::create_directory(blocked);
    fs::permissions(blocked, OPEN_FOLDER);
    {
        const test::WithoutWriting someoneElse(blocked);
        // True means that the game may go on, not that a lock is held: no .lock exists here at
        // all.
        EXPECT_TRUE(engine::claimWritableFolder(blocked, "Game"));
        engine::keepWritableFolderClaim();
        engine::keepWritableFolderClaim();
    }
    const auto lines = log.lines();
    EXPECT_EQ(std::ranges::count_if(lines,
                                    [](const std::string& line) {
                                        return line.find(".lock cannot be opened (Permission denied), so "
                                                         "nothing keeps a second game off") !=
                                               std::string::npos;
                                    }),
              1);
    EXPECT_FALSE(fs::exists(blocked + ".lock"));
}

TEST(FolderClaim, WhatTheClaimMakesIsTheUsersAloneAndAFolderThatIsThereKeepsItsMode)
{
    const test::TempFolder disk;
    fs::permissions(disk.path(), OPEN_FOLDER);
    // The modes are the game's own choice, whatever the umask lets through.
    const mode_t umaskBefore = umask(0);
    // With the umask at 0 a mode comes out as it was asked for. Under a umask of 077 a folder
    // asked for with 0777 would be 700 as well, and the checks would prove nothing.
    const std::string made = disk.file("made/by/the/claim/");
    ASSERT_TRUE(engine::claimWritableFolder(made, "Game"));
    for (const char* folder : {"made", "made/by", "made/by/the", "made/by/the/claim"})
        EXPECT_EQ(test::modeOf(disk.path() / folder), "700") << folder;
    EXPECT_EQ(test::modeOf(made + ".lock"), "600");
    EXPECT_FALSE(anotherMayClaim(made));

    const std::string there = disk.file("there/");
    fs::create_directory(there);
    fs::permissions(there, OPEN_FOLDER);
    ASSERT_TRUE(engine::claimWritableFolder(there, "Game"));
    // The umask belongs to the whole process, so it goes back as soon as the last claim that needs
    // it at 0 is made.
    umask(umaskBefore);
    EXPECT_EQ(test::modeOf(there), "755");
    EXPECT_EQ(test::modeOf(there + ".lock"), "600");
    // Becoming the other user takes root. The temporary folder and `there` both let others in, so
    // neither of them is the reason for the refusal.
    if (geteuid() == 0) {
        EXPECT_FALSE(anotherUserMayOpen(there + ".lock"));
    }
    EXPECT_FALSE(anotherMayClaim(there));

    // What an older build made is the user's alone from the next start on.
    const std::string older = disk.file("older/");
    test::writeFile(older + ".lock", "");
    fs::permissions(older, OPEN_FOLDER);
    fs::permissions(older + ".lock", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                         fs::perms::others_read);
    // The file goes from 644 to 600 here, while the folder, which was there before, stays 755.
    ASSERT_TRUE(engine::claimWritableFolder(older, "Game"));
    EXPECT_EQ(test::modeOf(older), "755");
    EXPECT_EQ(test::modeOf(older + ".lock"), "600");
}

TEST(FolderClaim, TheClaimIsOpenForWritingAndForReadingOnlyWhereWritingIsRefused)
{
    const test::TempFolder disk;
    fs::permissions(disk.path(), OPEN_FOLDER);
    const test::LogCapture log;
    // A lock over NFS is exclusive only through a descriptor that may write.
    const std::string folder = disk.file("home/");
    ASSERT_TRUE(engine::claimWritableFolder(folder, "Game"));
    EXPECT_THAT(accessModesOf(folder + ".lock"), ElementsAre(O_RDWR));

    const std::string readOnly = disk.file("read-only/");
    test::writeFile(readOnly + ".lock", "");
    fs::permissions(readOnly, OPEN_FOLDER);
    fs::permissions(readOnly + ".lock", fs::perms::owner_read | fs::perms::owner_write |
                                            fs::perms::group_read | fs::perms::others_read);
    {
        const test::WithoutWriting someoneElse(readOnly + ".lock");
        ASSERT_TRUE(engine::claimWritableFolder(readOnly, "Game"));
    }
    // The access mode is fixed when a file is opened, so it still shows after the refusal has
    // ended. The single element also means that a refused first try left no descriptor behind.
    EXPECT_THAT(accessModesOf(readOnly + ".lock"), ElementsAre(O_RDONLY));
    EXPECT_TRUE(log.contains("this game alone uses " + readOnly));
    EXPECT_FALSE(anotherMayClaim(readOnly));
}

void makeSocket(const std::string& path)
{
    const int server = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path needs room for its closing null as well: of the 108 bytes on Linux, 107 are left
    // for characters.
    ASSERT_LT(path.size(), sizeof(address.sun_path));
    std::strcpy(address.sun_path, path.c_str());
    ASSERT_EQ(bind(server, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    // Closing the socket leaves its name in the file system, which is what the test needs.
    close(server);
}

TEST(FolderClaim, WhatIsNoPlainFileAtItsNameIsSetAsideAndTheClaimTaken)
{
    const test::TempFolder disk;
    const test::LogCapture log;
    test::writeFile(disk.file("elsewhere"), "kept");
    const std::pair<const char*, std::function<void(const std::string&)>> entries[] = {
        {"a folder", [](const std::string& path) { test::writeFile(path + "/inside", "kept"); }},
        {"a link to a file",
         [&](const std::string& path) { fs::create_symlink(disk.file("elsewhere"), path); }},
        {"a link to nothing",
         [&](const std::string& path) { fs::create_symlink(disk.file("nothing"), path); }},
        {"a socket", makeSocket},
        {"a pipe", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
    };
    int count = 0;
    for (const auto& [kind, make] : entries) {
        SCOPED_TRACE(kind);
        const std::string folder = disk.file(std::to_string(++count) + "/");
        fs::create_directory(folder);
        make(folder + ".lock");
        // symlink_status looks at the link itself. With status, the link to nothing would count as
        // not found.
        const fs::file_type planted = fs::symlink_status(folder + ".lock").type();

        ASSERT_TRUE(engine::claimWritableFolder(folder, "Game"));
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder + ".lock")));
        EXPECT_EQ(fs::symlink_status(folder + ".lock.damaged").type(), planted);
        EXPECT_TRUE(log.contains(".lock was no plain file, and is kept as " + folder + ".lock.damaged"));
        EXPECT_FALSE(anotherMayClaim(folder));
    }
    // The folder is the first entry, so it was planted in 1/. Its content moved along with it, and
    // the file behind the link was not written to.
    EXPECT_EQ(test::readFile(disk.file("1/.lock.damaged/inside")), "kept");
    EXPECT_EQ(test::readFile(disk.file("elsewhere")), "kept");
}

} // namespace
