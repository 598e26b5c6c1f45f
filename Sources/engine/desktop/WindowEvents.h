#pragma once

#include "engine/desktop/Desktop.h"
#include "engine/input/Input.h"

#include <map>
#include <utility>

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_TouchFingerEvent;
struct SDL_WindowEvent;

namespace engine {

class GlWindow;
class Runtime;

/// Turns what happens to a desktop window into what happens on a phone: touches, the back key, the
/// background and the foreground. F11 and Alt+Enter are the desktop's own: they switch full screen.
///
/// A window that is minimised or hidden is in the background. One that has only lost the focus is
/// not: it can still be seen, and the application hears of the focus alone. Either way no touch and
/// no back key begins until the focus is back.
class WindowEvents {
public:
    /// Throws `Error` for a key name that it does not know.
    WindowEvents(Runtime& runtime, GlWindow& window, const std::vector<FingerKey>& fingerKeys);

    void handle(const SDL_Event& event);

private:
    /// What touches the screen: the kind of thing, and which one of that kind.
    enum class Source { Mouse, Screen, Key };
    using Pointer = std::pair<Source, long long>;

    void handleWindow(const SDL_WindowEvent& event);
    /// Whether a touch or the back key may begin now.
    bool takesInput() const;
    /// A window in the background may never hear of their ends.
    void cancelTouches();
    void handleKey(const SDL_KeyboardEvent& event);
    void handleMouse(TouchPhase phase, int x, int y);
    void handleFinger(TouchPhase phase, const SDL_TouchFingerEvent& event);
    /// From fractions of the window, measured from its upper left corner.
    Vec2 toWorld(Vec2 fraction) const;
    void touch(Pointer pointer, TouchPhase phase, Vec2 location);

    Runtime& runtime;
    GlWindow& window;
    std::map<int, std::function<Vec2(Size)>> keyLocations;
    /// Every pointer that is down: its finger number, and where it was last seen.
    std::map<Pointer, Touch> fingers;
    int nextFinger = 0;
    bool backHeld = false;
    bool focused = true;
    bool minimised = false;
    bool hidden = false;
};

} // namespace engine
