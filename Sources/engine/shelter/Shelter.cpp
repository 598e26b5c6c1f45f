/*
 * Moves a file out of the way under a numbered name, trying numbers from 1 until one is free or an
 * error ends the search.
 */
#include "engine/shelter/Shelter.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

namespace engine {

std::string setAside(const char* path)
{
    if (!path) {
        errno = EINVAL;
        return {};
    }
    for (int number = 1;; ++number) {
        const std::string shelter =
            std::string(path) + (number == 1 ? "" : "." + std::to_string(number)) + ".damaged";
        // Check and rename are one step here, so a name taken in the meantime is never
        // overwritten.
        if (renameat2(AT_FDCWD, path, AT_FDCWD, shelter.c_str(), RENAME_NOREPLACE) == 0)
            return shelter;
        if (errno == EEXIST)
            continue;
        if (errno != EINVAL)
            return {};
        // A file system that cannot be asked not to replace: look first.
        struct stat taken {};
        // Unlike stat(), this also finds a link that leads nowhere, so such a name counts as
        // taken.
        if (lstat(shelter.c_str(), &taken) == 0)
            continue;
        return std::rename(path, shelter.c_str()) == 0 ? shelter : std::string();
    }
}

} // namespace engine
