/*
 * Opens an SDL window with an OpenGL ES 2 context and switches it to and from full screen. Both
 * ways of opening start SDL's video first, then create the window and its context, and the
 * destructor undoes this in reverse. Full screen takes one of three paths: through SDL where the
 * window is not an X11 one, by request to the window manager where there is one, or by placing the
 * window directly. The last two share `windowed`, the remembered way back, so that a switch begun
 * on one path can end on the other.
 */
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
    // Lives until the function returns, and so spans the start of SDL's video.
    const MutedStandardError muted;
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

/// Where there is no display, SDL quietly settles for a driver that shows nothing.
bool fellBackToNoDisplay()
{
    // Video must have started, since SDL names no driver before that. A driver that was chosen
    // through the hint or its environment variable does not count as a fallback.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == OFFSCREEN_DRIVER || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

// One scale for both sides keeps the shape. On a usable screen of 1280 x 720, a size of 1600 x
// 1200 has room for 1177.6 x 662.4; the smaller ratio, 0.552, gives 883 x 662 after cutting the
// fractions. A size that fits, or a screen that cannot be measured, leaves it unchanged.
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

// SDL reads these attributes when it creates the window and the context, so they must be set
// before both.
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
    // From here on the destructor cleans up if a later step throws.
    std::unique_ptr<GlWindow> opened(new GlWindow);
    if (fellBackToNoDisplay())
        throw noDisplay();
    opened->firstSize = fitToScreen(size);
    opened->create(title, opened->firstSize, format, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(opened->window, size.width / SHRINK_LIMIT, size.height / SHRINK_LIMIT);
    // Where this is refused, the frame loop's own pacing has to do.
    SDL_GL_SetSwapInterval(1);
    // Keys are buttons here, and no business of an input method.
    SDL_StopTextInput();
    return opened;
}

std::unique_ptr<GlWindow> GlWindow::openOffscreen(PixelSize size)
{
    // Must precede the constructor, which starts the video and with it the driver. The override
    // priority wins even over a driver set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, OFFSCREEN_DRIVER, SDL_HINT_OVERRIDE);
    std::unique_ptr<GlWindow> opened(new GlWindow);
    opened->create("", size, {}, SDL_WINDOW_HIDDEN);
    return opened;
}

// If this throws, the destructor does not run, so its SDL_QuitSubSystem() is matched by a start
// that succeeded.
GlWindow::GlWindow()
{
    if (!startVideo())
        throw noDisplay();
}

// Creating the context also makes it current, so GL calls may follow at once. If either step
// fails, what was made stays in the members for the destructor.
void GlWindow::create(const std::string& title, PixelSize size, const SurfaceFormat& format, unsigned flags)
{
    requestFormat(format);
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                              size.height, flags | SDL_WINDOW_OPENGL);
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context)
        throw Error(std::string("Cannot draw: OpenGL ES 2 is not available (") + SDL_GetError() + ").");
}

// The context goes before its window, and both before the video they rest on. Either may be null
// if create() failed.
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

// An empty answer means that the window is not an X11 one, zero that no manager runs, and any
// other value is the manager's own window.
void GlWindow::toggleFullScreen()
{
    const std::optional<unsigned long> manager = managed_window::findManager(window);
    if (!manager) {
        if (SDL_SetWindowFullscreen(window, isFullScreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
            log("Cannot switch to or from full screen: %s", SDL_GetError());
    } else if (*manager == 0) {
        toggleCover();
    } else {
        toggleManaged(*manager);
    }
}

// The state is read from the window itself, as the manager may have changed it unasked. The mark
// tells managers apart: if the window covered the display with no manager, or under one since
// replaced, the present manager lacks the mark and is given the earlier placement.
void GlWindow::toggleManaged(unsigned long manager)
{
    const bool full = managed_window::isFullScreen(window).value_or(false);
    // A manager that started while the window was in full screen took it over as it was, covering the
    // display, and knows no other size to give back.
    if (full && windowed && !(windowed->underManager && managed_window::isMarkedBy(window, manager))) {
        const Placement earlier = std::exchange(windowed, std::nullopt)->placement;
        // Leaving full screen is asked for first, so that the placement reaches a window that is
        // no longer to fill the display.
        managed_window::requestFullScreenSwitch(window);
        managed_window::requestPlacement(window, earlier);
        log("GlWindow: the window went into full screen before this window manager started, so it asks it to "
            "switch back to %d x %d at %d, %d.",
            earlier.width, earlier.height, earlier.x, earlier.y);
        return;
    }
    // On the way out the memory is used up; on the way in it is filled again below, before the
    // request changes the placement.
    windowed.reset();
    if (const auto now = managed_window::getPlacement(window); now && !full) {
        windowed = Windowed{*now, true};
        managed_window::markManager(window, manager);
    }
    managed_window::requestFullScreenSwitch(window);
    log("GlWindow: asks the window manager to switch to or from full screen.");
}

void GlWindow::toggleCover()
{
    const std::optional<Placement> display = findDisplay();
    const std::optional<Placement> now = managed_window::getPlacement(window);
    if (!display || !now)
        return;
    // With no manager to ask, a window that exactly matches the display counts as full screen. If
    // no way back is remembered, it is centred at its first size: 800 x 600 on a display of 1920 x
    // 1080 at 0, 0 goes to 560, 240.
    if (now == display) {
        // A manager that ended while it held the window in full screen left it so.
        const Placement earlier = windowed ? windowed->placement
                                           : Placement{display->x + (display->width - firstSize.width) / 2,
                                                       display->y + (display->height - firstSize.height) / 2,
                                                       firstSize.width, firstSize.height};
        windowed.reset();
        managed_window::placeUnmanaged(window, earlier, false);
        log("GlWindow: no window manager, so the window goes back to %d x %d at %d, %d.", earlier.width,
            earlier.height, earlier.x, earlier.y);
        return;
    }
    // Saved before the move, which would overwrite it. The false tells toggleManaged() that a
    // manager that starts later does not know this place.
    windowed = Windowed{*now, false};
    managed_window::placeUnmanaged(window, *display, true);
    SDL_RaiseWindow(window);
    log("GlWindow: no window manager, so the window covers the display, %d x %d at %d, %d.", display->width,
        display->height, display->x, display->y);
}

std::optional<GlWindow::Placement> GlWindow::findDisplay() const
{
    SDL_Rect display{};
    // These are the full bounds, panels included. If the window's display is unknown, its index is
    // negative and SDL refuses it here, so one check covers both failures.
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &display) != 0) {
        log("GlWindow: no display to cover: %s", SDL_GetError());
        return std::nullopt;
    }
    return Placement{display.x, display.y, display.w, display.h};
}

// Follows the same three cases as toggleFullScreen(). SDL's own flag counts only in the first,
// because the other two switch without going through SDL.
bool GlWindow::isFullScreen() const
{
    const std::optional<unsigned long> manager = managed_window::findManager(window);
    if (!manager)
        return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
    if (*manager > 0)
        return managed_window::isFullScreen(window).value_or(false);
    return managed_window::getPlacement(window) == findDisplay();
}

} // namespace engine
