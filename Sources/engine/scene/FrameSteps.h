#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The work of one frame in a scene: every action, then every `update`, then every late step. It is
/// listed before any of it runs, so callbacks may change the tree as they please: what they remove is
/// skipped, and what they add waits for the next frame. A node is held only until its turn is over.
class FrameSteps {
public:
    static void run(Node& scene, float seconds);

private:
    struct DueAction {
        Ref<Node> node;
        std::shared_ptr<Node::RunningAction> running;
    };

    void collect(Node& node);
    void runActions(float seconds);
    void runUpdates(float seconds);
    void runLateSteps(float seconds);

    std::vector<DueAction> actions;
    std::vector<Ref<Node>> updates;
    std::vector<Ref<Node>> lateSteps;
};

} // namespace engine
