#pragma once

#include "engine/scene/Node.h"

#include <unordered_map>

/// The number of live tasks of each node, and so the number of its references that tasks hold.
class TaskCounter {
public:
    int get(const engine::Node* node) const;
    void increase(const engine::Node* node) { ++counts[node]; }
    /// False if the node has no task.
    bool tryDecrease(const engine::Node* node);
    /// Throws if the node has no task.
    void decrease(const engine::Node* node);

    /// Whether nothing but tasks holds the node.
    bool isDangling(const engine::Node* node) const { return node->getReferenceCount() == get(node); }
    /// Sets the count of every such node to 0.
    void removeDanglingNodes();

private:
    std::unordered_map<const engine::Node*, int> counts;
};
