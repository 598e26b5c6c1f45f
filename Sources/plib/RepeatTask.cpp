/*
 * Ties a function to a stopwatch whose running state is the enabled flag: switching resumes or
 * stops the watch, and `invoke` hands its reading to the function.
 */
#include "plib/RepeatTask.h"

#include "plib/Error.h"

namespace plib {

RepeatTask::RepeatTask(std::function<void(long long)> task) : task(std::move(task))
{
    enabledWatch.start();
    enabledWatch.stop();
}

void RepeatTask::setEnabled(bool on)
{
    if (on == isEnabled())
        return;
    if (on)
        enabledWatch.resume();
    else
        enabledWatch.stop();
}

void RepeatTask::invoke()
{
    if (!isEnabled())
        throw error("RepeatTas::invoke() task is disabled.");
    task(enabledWatch.get());
}

} // namespace plib
