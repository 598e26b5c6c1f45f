#include "engine/desktop/FolderClaim.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace {

/// Whether another process, as a second start, may claim the folder.
bool anotherMayClaim(const std::string& folder)
{
    const pid_t child = fork();
    if (child == 0) {
        // The message box must fail at once instead of waiting for a click.
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        _exit(engine::claimWritableFolder(folder, "Game") ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

TEST(FolderClaim, OneProcessHoldsAFolderAndOneThatCannotBeClaimedIsUsedWithout)
{
    const test::TempFolder disk;
    const test::LogCapture log;
    const std::string folder = disk.file("made/by/the/claim/");
    EXPECT_TRUE(anotherMayClaim(folder));
    EXPECT_TRUE(std::filesystem::is_regular_file(folder + ".lock"));
    ASSERT_TRUE(engine::claimWritableFolder(folder, "Game"));
    EXPECT_FALSE(anotherMayClaim(folder));

    const std::string blocked = disk.file("blocked/");
    std::filesystem::create_directories(blocked + ".lock");
    EXPECT_TRUE(engine::claimWritableFolder(blocked, "Game"));
    EXPECT_TRUE(log.contains(".lock cannot be opened (Is a directory), so nothing keeps a second game off"));
    EXPECT_TRUE(std::filesystem::is_directory(blocked + ".lock"));
}

} // namespace
