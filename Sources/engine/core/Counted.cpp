/*
 * Deletes objects at their last release, and keeps postponed releases in one pool until it is
 * drained.
 */
#include "engine/core/Counted.h"

#include <vector>

namespace engine {

namespace {

struct ReleasePool {
    std::vector<Counted*> objects;

    ~ReleasePool() { drain(); }

    void drain()
    {
        // A destructor may pool further objects.
        while (!objects.empty()) {
            // The exchange empties the pool first, so objects added by a destructor cannot disturb
            // this loop and wait for the next round.
            for (Counted* object : std::exchange(objects, {}))
                object->release();
        }
    }
};

constinit ReleasePool pool;

} // namespace

void Counted::release()
{
    if (--references == 0)
        delete this;
}

void Counted::releaseLater()
{
    pool.objects.push_back(this);
}

void drainReleasePool()
{
    pool.drain();
}

} // namespace engine
