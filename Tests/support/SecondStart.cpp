/*
 * Helps to test refused file access: one function claims the folder in a forked child and reads
 * the answer from its exit status, while the class blocks writing for a scope and undoes that in
 * its destructor.
 */
#include "support/SecondStart.h"

#include "engine/desktop/FolderClaim.h"

#include <sys/fsuid.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <utility>

namespace test {

namespace {

constexpr uid_t NOBODY = 65534;

} // namespace

bool anotherMayClaim(const std::string& folder)
{
    const pid_t child = fork();
    if (child == 0) {
        // The message box must fail at once instead of waiting for a click.
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        // `_exit` skips the exit handlers and the unflushed output copied from the parent.
        _exit(engine::claimWritableFolder(folder, "Game") ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child that was ended by a signal counts as refused.
    return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

WithoutWriting::WithoutWriting(std::filesystem::path entry) : asRoot(geteuid() == 0), entry(std::move(entry))
{
    namespace fs = std::filesystem;
    if (asRoot) {
        setfsuid(NOBODY);
        return;
    }
    // The parameter has been moved from, so only the member holds the path.
    before = fs::status(this->entry).permissions();
    fs::permissions(this->entry, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
}

WithoutWriting::~WithoutWriting()
{
    if (asRoot)
        setfsuid(0);
    else
        std::filesystem::permissions(entry, before);
}

} // namespace test
