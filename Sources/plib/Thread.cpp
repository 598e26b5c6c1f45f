/*
 * Hands the work to a thread that nobody can join afterwards.
 */
#include "plib/Thread.h"

#include <thread>

void plib::run(const std::function<void()>& work)
{
    std::thread(work).detach();
}
