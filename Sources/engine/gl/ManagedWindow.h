#pragma once

#include <optional>

struct SDL_Window;

namespace engine::managed_window {

// On X the window manager keeps the window's state, and SDL's flags do not follow it: they miss a full
// screen that the manager gives or takes by itself, and SDL drops the maximised state when it leaves
// its own full screen. These ask the manager directly instead. A manager that ends leaves its frame's
// extents on the window, by which SDL would go on moving it, so where there is none these move the
// window themselves.

/// The window's inside, without any frame: its upper left corner from the display's, and its size.
struct Placement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Placement&) const = default;
};

/// Names the window manager that keeps the desktop's conventions on the window's display, by a window
/// of its own that lives as long as the manager does: 0 where none runs, and empty where the window is
/// not on X. A manager that has ended is not counted, although the mark that it leaves on the display
/// stays, and one that starts later has another name.
std::optional<unsigned long> findManager(SDL_Window* window);

/// Whether the window's state says full screen, as the manager keeps it; empty where the window is not
/// on X. A manager that has ended may have left it so.
std::optional<bool> isFullScreen(SDL_Window* window);

/// Where the window is now; empty where it is not on X.
std::optional<Placement> getPlacement(SDL_Window* window);

/// Asks the manager to switch the window to or from full screen, from the state that the window has
/// when the manager comes to the request, so that two requests always come back to where they began,
/// however late the manager answers. It leaves the window's other states as they are, so that the
/// window comes back maximised if it was. Returns once the display holds the request for the manager;
/// false where the window is not on X.
bool requestFullScreenSwitch(SDL_Window* window);

/// Leaves a mark of the window on the manager `manager`, which ends with it. A manager that starts later
/// may well take the same name, but not the mark.
void markManager(SDL_Window* window, unsigned long manager);

/// Whether the manager `manager` bears the window's mark, and so is the one that was there when the mark
/// was made.
bool isMarkedBy(SDL_Window* window, unsigned long manager);

/// Asks the manager to give the window the placement `placement`, whatever frame it draws around it.
/// Returns as `requestFullScreenSwitch` does.
bool requestPlacement(SDL_Window* window, const Placement& placement);

/// Where no manager runs: places the window at once, and sets its state to full screen or not, which a
/// manager that starts later takes over. Returns once the window is there; false where it is not on X.
bool placeUnmanaged(SDL_Window* window, const Placement& placement, bool fullScreen);

} // namespace engine::managed_window
