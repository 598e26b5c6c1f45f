/*
 * Swaps the process's standard error for /dev/null and later puts a saved duplicate back; if no
 * duplicate can be made, nothing is redirected or restored.
 */
#include "engine/core/MutedStandardError.h"

#include <fcntl.h>
#include <unistd.h>

namespace engine {

MutedStandardError::MutedStandardError() : saved(dup(STDERR_FILENO))
{
    if (saved < 0)
        return;
    if (const int nowhere = open("/dev/null", O_WRONLY); nowhere >= 0) {
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
}

MutedStandardError::~MutedStandardError()
{
    if (saved < 0)
        return;
    dup2(saved, STDERR_FILENO);
    close(saved);
}

} // namespace engine
