#pragma once

#include <optional>

struct SDL_Window;

namespace engine::managed_window {

// On X the window manager keeps the window's state, and SDL's flags do not follow it: they miss a full
// screen that the manager gives or takes by itself, and SDL drops the maximised state when it leaves
// its own full screen. These ask the manager directly instead.

/// Whether the manager shows the window in full screen; empty where the window is not on X.
std::optional<bool> isFullScreen(SDL_Window* window);

/// Asks the manager to show the window in full screen or not, leaving its other states as they are,
/// so that it comes back maximised if it was. Returns false where the window is not on X, or where
/// the request cannot be made.
bool requestFullScreen(SDL_Window* window, bool full);

} // namespace engine::managed_window
