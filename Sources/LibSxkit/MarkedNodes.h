#pragma once

#include "engine/scene/Node.h"

#include <unordered_map>

namespace sxlib {

/// Nodes that are remembered by key. They are not retained: each must live as long as it is marked.
class MarkedNodes {
public:
    /// False, and nothing changes, if the key is taken.
    bool add(int key, engine::Node* node) { return nodes.emplace(key, node).second; }
    void remove(int key) { nodes.erase(key); }

    /// Null if the key is unknown.
    engine::Node* find(int key) const
    {
        const auto found = nodes.find(key);
        return found == nodes.end() ? nullptr : found->second;
    }

private:
    std::unordered_map<int, engine::Node*> nodes;
};

} // namespace sxlib
