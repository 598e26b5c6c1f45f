#pragma once

#include "engine/app/Application.h"
#include "engine/core/Geometry.h"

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
    /// display by its place and size, and goes back to where it was.
    void toggleFullScreen();
    /// Also when the window manager made it so.
    bool isFullScreen() const;

private:
    /// In the units of the mouse, from the display's upper left corner.
    struct Placement {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    GlWindow();
    void create(const std::string& title, PixelSize size, const SurfaceFormat& format, unsigned flags);
    void toggleCover();

    SDL_Window* window = nullptr;
    void* context = nullptr;
    /// Where the window was before it covered the display, while it does.
    std::optional<Placement> uncovered;
};

} // namespace engine
