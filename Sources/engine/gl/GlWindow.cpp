#include "engine/gl/GlWindow.h"

#include "engine/core/Error.h"
#include "engine/core/MutedStandardError.h"
#include "engine/gl/ManagedWindow.h"
#include "engine/log/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <utility>

namespace engine {

namespace {

constexpr const char* OFFSCREEN_DRIVER = "offscreen";
/// What a window may take of a small screen, leaving room for its frame.
constexpr float SCREEN_SHARE = 0.92f;
/// A window can be shrunk to a quarter of its first size.
constexpr int SHRINK_LIMIT = 4;

Error noDisplay()
{
    return Error("Cannot open a window: there is no display (is DISPLAY or WAYLAND_DISPLAY set?).");
}

bool startVideo()
{
    // Signals are for whoever runs the loop.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const MutedStandardError muted;
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

/// Where there is no display, SDL quietly settles for a driver that shows nothing.
bool fellBackToNoDisplay()
{
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == OFFSCREEN_DRIVER || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

PixelSize fitToScreen(PixelSize size)
{
    SDL_Rect screen{};
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0 || (size.width <= screen.w && size.height <= screen.h))
        return size;
    const Size wanted = size.toSize();
    const Size room = PixelSize{screen.w, screen.h}.toSize() * SCREEN_SHARE;
    const Size fitted = wanted * std::min(room.width / wanted.width, room.height / wanted.height);
    return {static_cast<int>(fitted.width), static_cast<int>(fitted.height)};
}

void requestFormat(const SurfaceFormat& format)
{
    const std::pair<SDL_GLattr, int> attributes[] = {
        {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
        {SDL_GL_CONTEXT_MAJOR_VERSION, 2},
        {SDL_GL_CONTEXT_MINOR_VERSION, 0},
        {SDL_GL_RED_SIZE, format.redBits},
        {SDL_GL_GREEN_SIZE, format.greenBits},
        {SDL_GL_BLUE_SIZE, format.blueBits},
        {SDL_GL_ALPHA_SIZE, format.alphaBits},
        {SDL_GL_DEPTH_SIZE, format.depthBits},
        {SDL_GL_STENCIL_SIZE, format.stencilBits},
    };
    for (const auto& [attribute, value] : attributes)
        SDL_GL_SetAttribute(attribute, value);
}

} // namespace

std::unique_ptr<GlWindow> GlWindow::open(const std::string& title, PixelSize size,
                                         const SurfaceFormat& format)
{
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    std::unique_ptr<GlWindow> opened(new GlWindow);
    if (fellBackToNoDisplay())
        throw noDisplay();
    opened->create(title, fitToScreen(size), format, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(opened->window, size.width / SHRINK_LIMIT, size.height / SHRINK_LIMIT);
    // Where this is refused, the frame loop's own pacing has to do.
    SDL_GL_SetSwapInterval(1);
    // Keys are buttons here, and no business of an input method.
    SDL_StopTextInput();
    return opened;
}

std::unique_ptr<GlWindow> GlWindow::openOffscreen(PixelSize size)
{
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, OFFSCREEN_DRIVER, SDL_HINT_OVERRIDE);
    std::unique_ptr<GlWindow> opened(new GlWindow);
    opened->create("", size, {}, SDL_WINDOW_HIDDEN);
    return opened;
}

GlWindow::GlWindow()
{
    if (!startVideo())
        throw noDisplay();
}

void GlWindow::create(const std::string& title, PixelSize size, const SurfaceFormat& format, unsigned flags)
{
    requestFormat(format);
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                              size.height, flags | SDL_WINDOW_OPENGL);
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context)
        throw Error(std::string("Cannot draw: OpenGL ES 2 is not available (") + SDL_GetError() + ").");
}

GlWindow::~GlWindow()
{
    if (context)
        SDL_GL_DeleteContext(context);
    if (window)
        SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

PixelSize GlWindow::getSurfaceSize() const
{
    PixelSize size;
    SDL_GL_GetDrawableSize(window, &size.width, &size.height);
    return size;
}

Size GlWindow::getWindowSize() const
{
    PixelSize size;
    SDL_GetWindowSize(window, &size.width, &size.height);
    return size.toSize();
}

void GlWindow::present()
{
    SDL_GL_SwapWindow(window);
}

void GlWindow::setIcon(const std::string& file)
{
    SDL_Surface* icon = IMG_Load(file.c_str());
    if (!icon) {
        log("GlWindow: no icon: %s", IMG_GetError());
        return;
    }
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

void GlWindow::toggleFullScreen()
{
    const std::optional<bool> managed = managed_window::hasManager(window);
    if (managed == true) {
        managed_window::requestFullScreenSwitch(window);
        log("GlWindow: asks the window manager to switch to or from full screen.");
    } else if (managed == false) {
        toggleCover();
    } else if (SDL_SetWindowFullscreen(window, isFullScreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        log("Cannot switch to or from full screen: %s", SDL_GetError());
    }
}

void GlWindow::toggleCover()
{
    if (uncovered) {
        const Placement earlier = *std::exchange(uncovered, std::nullopt);
        SDL_SetWindowSize(window, earlier.width, earlier.height);
        SDL_SetWindowPosition(window, earlier.x, earlier.y);
        log("GlWindow: no window manager, so the window goes back to %d x %d at %d, %d.", earlier.width,
            earlier.height, earlier.x, earlier.y);
        return;
    }
    SDL_Rect display{};
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &display) != 0) {
        log("GlWindow: no window manager, and no display to cover: %s", SDL_GetError());
        return;
    }
    Placement earlier;
    SDL_GetWindowPosition(window, &earlier.x, &earlier.y);
    SDL_GetWindowSize(window, &earlier.width, &earlier.height);
    uncovered = earlier;
    SDL_SetWindowPosition(window, display.x, display.y);
    SDL_SetWindowSize(window, display.w, display.h);
    SDL_RaiseWindow(window);
    log("GlWindow: no window manager, so the window covers the display, %d x %d at %d, %d.", display.w,
        display.h, display.x, display.y);
}

bool GlWindow::isFullScreen() const
{
    return uncovered || managed_window::isFullScreen(window).value_or(
                            (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0);
}

} // namespace engine
