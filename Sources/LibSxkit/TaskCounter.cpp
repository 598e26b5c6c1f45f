/*
 * Keeps an entry only for nodes with at least one task, so that a missing entry and a count of 0
 * mean the same.
 */
#include "LibSxkit/TaskCounter.h"

#include "plib/Error.h"

int TaskCounter::get(const engine::Node* node) const
{
    const auto found = counts.find(node);
    return found == counts.end() ? 0 : found->second;
}

bool TaskCounter::tryDecrease(const engine::Node* node)
{
    const auto found = counts.find(node);
    if (found == counts.end())
        return false;
    if (--found->second == 0)
        counts.erase(found);
    return true;
}

void TaskCounter::decrease(const engine::Node* node)
{
    if (!tryDecrease(node))
        throw plib::error("TaskCounter::decrease() Node counter is zero!");
}

void TaskCounter::removeDanglingNodes()
{
    // Only the counts go; the tasks still hold their nodes until the scheduler drops them.
    std::erase_if(counts, [this](const auto& entry) { return isDangling(entry.first); });
}
