#pragma once

#include "engine/core/Geometry.h"

#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace engine {

class Node;

enum class KeyCode : int {
    None = 0,
    Back = 6,
};

enum class KeyPhase { Pressed, Released };
enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// One finger on the screen.
struct Touch {
    /// The same from the touch's beginning to its end.
    int finger = 0;
    /// In world coordinates.
    Vec2 location;
};

/// Any of the functions may be empty.
struct TouchListener {
    /// Answers whether the listener wants the rest of this touch. Others hear of it either way.
    std::function<bool(const Touch&)> onBegan = {};
    std::function<void(const Touch&)> onMoved = {};
    std::function<void(const Touch&)> onEnded = {};
    std::function<void(const Touch&)> onCancelled = {};
};

struct KeyListener {
    std::function<void(KeyCode)> onPressed = {};
    std::function<void(KeyCode)> onReleased = {};
};

/// Passes touches and keys to listeners, the newest first. A listener belongs to a node, which it does
/// not keep alive: it hears only while that node is in the running scene, and ends with it. Listeners
/// may add and remove listeners and nodes as they run.
class Input {
public:
    void addTouchListener(Node& owner, TouchListener listener);
    void addKeyListener(Node& owner, KeyListener listener);
    void removeAllListeners();

    void dispatchTouch(TouchPhase phase, const Touch& touch);
    void dispatchKey(KeyPhase phase, KeyCode key);

private:
    struct Entry {
        std::weak_ptr<Node> owner;
        TouchListener touches = {};
        KeyListener keys = {};
        std::set<int> claimedFingers = {};
    };

    void add(Entry entry);
    void forEachListening(const std::function<void(Entry&)>& deliver);

    std::vector<std::shared_ptr<Entry>> entries;
};

/// The running engine's input.
Input& input();

} // namespace engine
