/*
 * Walks the tree once, parents first, to list the due work, then runs the three lists in turn.
 * Before each item runs, its current state is checked again, since an earlier callback may have
 * ended it.
 */
#include "engine/scene/FrameSteps.h"

namespace engine {

void FrameSteps::run(Node& scene, float seconds)
{
    FrameSteps steps;
    steps.collect(scene);
    steps.runActions(seconds);
    steps.runUpdates(seconds);
    steps.runLateSteps(seconds);
}

void FrameSteps::collect(Node& node)
{
    for (const auto& running : node.runningActions)
        actions.push_back({&node, running});
    if (node.wantsUpdate)
        updates.emplace_back(&node);
    if (node.lateStep)
        lateSteps.emplace_back(&node);
    for (const Ref<Node>& child : node.children)
        collect(*child);
}

void FrameSteps::runActions(float seconds)
{
    // The list shares ownership of the action, so it survives a callback that clears the node's
    // own list. In that case the erase finds nothing.
    for (const auto& [node, running] : std::exchange(actions, {})) {
        if (!running->target.stopped && running->action.advance(running->target, seconds))
            std::erase(node->runningActions, running);
    }
}

void FrameSteps::runUpdates(float seconds)
{
    for (const Ref<Node>& node : std::exchange(updates, {})) {
        if (node->wantsUpdate)
            node->update(seconds);
    }
}

void FrameSteps::runLateSteps(float seconds)
{
    for (const Ref<Node>& node : std::exchange(lateSteps, {})) {
        // A copy, because the step may end or replace itself.
        if (const auto step = node->lateStep)
            (*step)(seconds);
    }
}

} // namespace engine
