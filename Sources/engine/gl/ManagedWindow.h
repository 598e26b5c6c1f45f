#pragma once

#include <optional>

struct SDL_Window;

namespace engine::managed_window {

// On X the window manager keeps the window's state, and SDL's flags do not follow it: they miss a full
// screen that the manager gives or takes by itself, and SDL drops the maximised state when it leaves
// its own full screen. These ask the manager directly instead.

/// Whether a window manager that keeps the desktop's conventions runs on the window's display; empty
/// where the window is not on X. A manager that has ended is not counted, although the mark that it
/// leaves on the display stays.
std::optional<bool> hasManager(SDL_Window* window);

/// Whether the manager shows the window in full screen; empty where the window is not on X.
std::optional<bool> isFullScreen(SDL_Window* window);

/// Asks the manager to switch the window to or from full screen, from the state that the window has
/// when the manager comes to the request, so that two requests always come back to where they began,
/// however late the manager answers. It leaves the window's other states as they are, so that the
/// window comes back maximised if it was. Returns once the display holds the request for the manager;
/// false where the window is not on X.
bool requestFullScreenSwitch(SDL_Window* window);

} // namespace engine::managed_window
