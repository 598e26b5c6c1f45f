#include "engine/gl/ManagedWindow.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <vector>

namespace engine::managed_window {

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

/// The action of a request to change _NET_WM_STATE that adds a state where it is missing and removes
/// it where it is there.
constexpr long STATE_TOGGLE = 2;
/// Says that the request comes from an application, not from a pager.
constexpr long SOURCE_APPLICATION = 1;
/// More items than any property read here holds, such as the states that a window manager sets.
constexpr long MOST_ITEMS = 64;

/// Whether a request made since it was last cleared has failed.
bool requestFailed = false;

struct X11Window {
    Display* display = nullptr;
    ::Window id = 0;
    ::Window root = 0;

    Atom atom(const char* name) const { return XInternAtom(display, name, False); }

    /// The items of the property `name` of the window `owner`, if it is of the type `type`. A window
    /// that has gone has none: the error is caught here, where it would otherwise end the program.
    std::vector<unsigned long> read(::Window owner, const char* name, Atom type) const
    {
        // Errors from earlier requests still go where they belong.
        XSync(display, False);
        requestFailed = false;
        const auto earlier = XSetErrorHandler([](Display*, XErrorEvent*) {
            requestFailed = true;
            return 0;
        });
        Atom found = 0;
        int format = 0;
        unsigned long count = 0;
        unsigned long remaining = 0;
        unsigned char* data = nullptr;
        const int status = XGetWindowProperty(display, owner, atom(name), 0, MOST_ITEMS, False, type, &found,
                                              &format, &count, &remaining, &data);
        XSetErrorHandler(earlier);
        std::vector<unsigned long> items;
        if (status == Success && !requestFailed && found == type && format == 32) {
            // Format 32 comes as an array of longs, whatever the size of a long.
            const auto* const first = reinterpret_cast<const unsigned long*>(data);
            items.assign(first, first + count);
        }
        if (data)
            XFree(data);
        return items;
    }
};

std::optional<X11Window> findX11Window(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return std::nullopt;
    X11Window found{info.info.x11.display, info.info.x11.window};
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(found.display, found.id, &attributes))
        return std::nullopt;
    found.root = attributes.root;
    return found;
}

} // namespace

std::optional<bool> hasManager(SDL_Window* window)
{
    const auto x11 = findX11Window(window);
    if (!x11)
        return std::nullopt;
    // The manager names a window of its own on the root, and on that window again, which is gone once
    // the manager has ended.
    const char* const check = "_NET_SUPPORTING_WM_CHECK";
    const auto named = x11->read(x11->root, check, XA_WINDOW);
    return !named.empty() && x11->read(named.front(), check, XA_WINDOW) == named;
}

std::optional<bool> isFullScreen(SDL_Window* window)
{
    const auto x11 = findX11Window(window);
    if (!x11)
        return std::nullopt;
    const auto states = x11->read(x11->id, "_NET_WM_STATE", XA_ATOM);
    return std::ranges::find(states, x11->atom("_NET_WM_STATE_FULLSCREEN")) != states.end();
}

bool requestFullScreenSwitch(SDL_Window* window)
{
    const auto x11 = findX11Window(window);
    if (!x11)
        return false;
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = x11->id;
    request.xclient.message_type = x11->atom("_NET_WM_STATE");
    request.xclient.format = 32;
    request.xclient.data.l[0] = STATE_TOGGLE;
    request.xclient.data.l[1] = static_cast<long>(x11->atom("_NET_WM_STATE_FULLSCREEN"));
    request.xclient.data.l[3] = SOURCE_APPLICATION;
    XSendEvent(x11->display, x11->root, False, SubstructureRedirectMask | SubstructureNotifyMask, &request);
    XSync(x11->display, False);
    return true;
}

#else

std::optional<bool> hasManager(SDL_Window*)
{
    return std::nullopt;
}

std::optional<bool> isFullScreen(SDL_Window*)
{
    return std::nullopt;
}

bool requestFullScreenSwitch(SDL_Window*)
{
    return false;
}

#endif

} // namespace engine::managed_window
