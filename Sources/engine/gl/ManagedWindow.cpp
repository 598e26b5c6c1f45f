#include "engine/gl/ManagedWindow.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>

namespace engine::managed_window {

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

// The actions of a request to change _NET_WM_STATE.
constexpr long STATE_REMOVE = 0;
constexpr long STATE_ADD = 1;
/// Says that the request comes from an application, not from a pager.
constexpr long SOURCE_APPLICATION = 1;
/// More states than any window manager sets.
constexpr long MOST_STATES = 64;

struct X11Window {
    Display* display = nullptr;
    ::Window id = 0;

    Atom atom(const char* name) const { return XInternAtom(display, name, False); }
};

std::optional<X11Window> findX11Window(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return std::nullopt;
    return X11Window{info.info.x11.display, info.info.x11.window};
}

} // namespace

std::optional<bool> isFullScreen(SDL_Window* window)
{
    const auto x11 = findX11Window(window);
    if (!x11)
        return std::nullopt;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(x11->display, x11->id, x11->atom("_NET_WM_STATE"), 0, MOST_STATES,
                                          False, XA_ATOM, &type, &format, &count, &remaining, &data);
    bool full = false;
    if (status == Success && type == XA_ATOM && format == 32) {
        // Format 32 comes as an array of longs, whatever the size of a long.
        const auto* const states = reinterpret_cast<const Atom*>(data);
        full = std::find(states, states + count, x11->atom("_NET_WM_STATE_FULLSCREEN")) != states + count;
    }
    if (data)
        XFree(data);
    return full;
}

bool requestFullScreen(SDL_Window* window, bool full)
{
    const auto x11 = findX11Window(window);
    if (!x11)
        return false;
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(x11->display, x11->id, &attributes))
        return false;
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = x11->id;
    request.xclient.message_type = x11->atom("_NET_WM_STATE");
    request.xclient.format = 32;
    request.xclient.data.l[0] = full ? STATE_ADD : STATE_REMOVE;
    request.xclient.data.l[1] = static_cast<long>(x11->atom("_NET_WM_STATE_FULLSCREEN"));
    request.xclient.data.l[3] = SOURCE_APPLICATION;
    XSendEvent(x11->display, attributes.root, False, SubstructureRedirectMask | SubstructureNotifyMask,
               &request);
    XFlush(x11->display);
    return true;
}

#else

std::optional<bool> isFullScreen(SDL_Window*)
{
    return std::nullopt;
}

bool requestFullScreen(SDL_Window*, bool)
{
    return false;
}

#endif

} // namespace engine::managed_window
