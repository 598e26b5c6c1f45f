#pragma once

#include "engine/app/Application.h"
#include "engine/core/Geometry.h"
#include "engine/gl/ManagedWindow.h"

#include <memory>
#include <optional>
#include <string>

struct SDL_Window;

namespace engine {

/// A surface with a current OpenGL ES 2 context: a window on the desktop, or one that needs no display.
/// If the machine cannot give it, the `Error` says so in one sentence that a player can act on.
class GlWindow {
public:
    /// Resizable, and smaller than `size` if the screen is.
    static std::unique_ptr<GlWindow> open(const std::string& title, PixelSize size,
                                          const SurfaceFormat& format);
    static std::unique_ptr<GlWindow> openOffscreen(PixelSize size);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    /// In pixels.
    PixelSize getSurfaceSize() const;
    /// In the units of the mouse, which on a dense screen are larger than pixels.
    Size getWindowSize() const;
    /// Shows what has been drawn.
    void present();
    /// Gives the window the icon in the image `file`. Without one it still works, so a file that
    /// cannot be read is only logged.
    void setIcon(const std::string& file);
    /// Between a full screen of the desktop's size and the window's earlier size, place and maximised
    /// state. Where there is a window manager, it is asked to switch from the state that it holds, so
    /// that each call switches once however late it answers. Where there is none, the window covers the
    /// display, and goes back to where it was. The way back holds whichever manager, or none, was there
    /// when the window went into full screen: one that comes later is told where the window was.
    void toggleFullScreen();
    /// Also when the window manager made it so; where none is left, whether the window covers the display.
    bool isFullScreen() const;

private:
    using Placement = managed_window::Placement;
    /// Where the window was before its full screen, while it is in one.
    struct Windowed {
        Placement placement;
        /// Whether a manager was there, and so knows the way back. The manager bears the window's mark.
        bool underManager = false;
    };

    GlWindow();
    void create(const std::string& title, PixelSize size, const SurfaceFormat& format, unsigned flags);
    void toggleManaged(unsigned long manager);
    void toggleCover();
    /// The display that the window is on, empty if that cannot be told.
    std::optional<Placement> findDisplay() const;

    SDL_Window* window = nullptr;
    void* context = nullptr;
    /// The size that the window opened with, for a way back from a full screen that it did not see begin.
    PixelSize firstSize;
    std::optional<Windowed> windowed;
};

} // namespace engine
