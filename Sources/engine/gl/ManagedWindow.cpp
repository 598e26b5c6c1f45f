#include "engine/gl/ManagedWindow.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <array>
#include <vector>

namespace engine::managed_window {

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

/// The action of a request to change _NET_WM_STATE that adds a state where it is missing and removes
/// it where it is there.
constexpr long STATE_TOGGLE = 2;
/// Says that the request comes from an application, not from a pager.
constexpr long SOURCE_APPLICATION = 1;
/// The flags of a request to move and resize that say that it gives the place and the size of the
/// window's inside, whatever frame the manager draws around it.
constexpr long WHOLE_PLACEMENT_OF_INSIDE = StaticGravity | 0xf << 8 | SOURCE_APPLICATION << 12;
/// The property by which a window marks the manager, on the manager's own window.
constexpr const char* MARK = "_ENGINE_FULL_SCREEN_UNDER";
/// More items than any property read here holds, such as the states that a window manager sets.
constexpr long MOST_ITEMS = 64;

/// Whether a request made since it was last cleared has failed.
bool requestFailed = false;

struct X11Window {
    Display* display = nullptr;
    ::Window id = 0;
    ::Window root = 0;
    int width = 0;
    int height = 0;

    Atom atom(const char* name) const { return XInternAtom(display, name, False); }

    /// Sends the manager a request about this window, and returns once the display holds it.
    void ask(const char* type, const std::array<long, 5>& data) const
    {
        XEvent request{};
        request.xclient.type = ClientMessage;
        request.xclient.window = id;
        request.xclient.message_type = atom(type);
        request.xclient.format = 32;
        std::ranges::copy(data, request.xclient.data.l);
        XSendEvent(display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &request);
        XSync(display, False);
    }

    /// Makes the X requests of `requests`, and returns whether they all went through. A window that has
    /// gone gives an error, which is caught here, where it would otherwise end the program.
    template <class Requests>
    bool tolerate(Requests&& requests) const
    {
        // Errors from earlier requests still go where they belong.
        XSync(display, False);
        requestFailed = false;
        const auto earlier = XSetErrorHandler([](Display*, XErrorEvent*) {
            requestFailed = true;
            return 0;
        });
        requests();
        XSync(display, False);
        XSetErrorHandler(earlier);
        return !requestFailed;
    }

    /// The items of the property `name` of the window `owner`, if it is of the type `type`. A window
    /// that has gone has none.
    std::vector<unsigned long> read(::Window owner, const char* name, Atom type) const
    {
        Atom found = 0;
        int format = 0;
        unsigned long count = 0;
        unsigned long remaining = 0;
        unsigned char* data = nullptr;
        int status = 0;
        const bool through = tolerate([&] {
            status = XGetWindowProperty(display, owner, atom(name), 0, MOST_ITEMS, False, type, &found,
                                        &format, &count, &remaining, &data);
        });
        std::vector<unsigned long> items;
        if (through && status == Success && found == type && format == 32) {
            // Format 32 comes as an array of longs, whatever the size of a long.
            const auto* const first = reinterpret_cast<const unsigned long*>(data);
            items.assign(first, first + count);
        }
        if (data)
            XFree(data);
        return items;
    }

    /// Replaces the property `name` of the window `owner` with `items` of the type `type`.
    void write(::Window owner, const char* name, Atom type, const std::vector<unsigned long>& items) const
    {
        tolerate([&] {
            XChangeProperty(display, owner, atom(name), type, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(items.data()),
                            static_cast<int>(items.size()));
        });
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
    found.width = attributes.width;
    found.height = attributes.height;
    return found;
}

} // namespace

std::optional<unsigned long> findManager(SDL_Window* window)
{
    const auto x11 = findX11Window(window);
    if (!x11)
        return std::nullopt;
    // The manager names a window of its own on the root, and on that window again, which is gone once
    // the manager has ended.
    const char* const check = "_NET_SUPPORTING_WM_CHECK";
    const auto named = x11->read(x11->root, check, XA_WINDOW);
    const bool lives = !named.empty() && x11->read(named.front(), check, XA_WINDOW) == named;
    return lives ? named.front() : 0;
}

std::optional<bool> isFullScreen(SDL_Window* window)
{
    const auto x11 = findX11Window(window);
    if (!x11)
        return std::nullopt;
    const auto states = x11->read(x11->id, "_NET_WM_STATE", XA_ATOM);
    return std::ranges::find(states, x11->atom("_NET_WM_STATE_FULLSCREEN")) != states.end();
}

std::optional<Placement> getPlacement(SDL_Window* window)
{
    const auto x11 = findX11Window(window);
    if (!x11)
        return std::nullopt;
    Placement placement{0, 0, x11->width, x11->height};
    ::Window child = 0;
    XTranslateCoordinates(x11->display, x11->id, x11->root, 0, 0, &placement.x, &placement.y, &child);
    return placement;
}

bool requestFullScreenSwitch(SDL_Window* window)
{
    const auto x11 = findX11Window(window);
    if (!x11)
        return false;
    x11->ask("_NET_WM_STATE",
             {STATE_TOGGLE, static_cast<long>(x11->atom("_NET_WM_STATE_FULLSCREEN")), 0, SOURCE_APPLICATION});
    return true;
}

bool requestPlacement(SDL_Window* window, const Placement& placement)
{
    const auto x11 = findX11Window(window);
    if (!x11)
        return false;
    x11->ask("_NET_MOVERESIZE_WINDOW",
             {WHOLE_PLACEMENT_OF_INSIDE, placement.x, placement.y, placement.width, placement.height});
    return true;
}

void markManager(SDL_Window* window, unsigned long manager)
{
    if (const auto x11 = findX11Window(window))
        x11->write(manager, MARK, XA_WINDOW, {x11->id});
}

bool isMarkedBy(SDL_Window* window, unsigned long manager)
{
    const auto x11 = findX11Window(window);
    return x11 && x11->read(manager, MARK, XA_WINDOW) == std::vector<unsigned long>{x11->id};
}

bool placeUnmanaged(SDL_Window* window, const Placement& placement, bool fullScreen)
{
    const auto x11 = findX11Window(window);
    if (!x11)
        return false;
    XMoveResizeWindow(x11->display, x11->id, placement.x, placement.y, static_cast<unsigned>(placement.width),
                      static_cast<unsigned>(placement.height));
    auto states = x11->read(x11->id, "_NET_WM_STATE", XA_ATOM);
    const Atom full = x11->atom("_NET_WM_STATE_FULLSCREEN");
    std::erase(states, full);
    if (fullScreen)
        states.push_back(full);
    x11->write(x11->id, "_NET_WM_STATE", XA_ATOM, states);
    return true;
}

#else

std::optional<unsigned long> findManager(SDL_Window*)
{
    return std::nullopt;
}

std::optional<bool> isFullScreen(SDL_Window*)
{
    return std::nullopt;
}

std::optional<Placement> getPlacement(SDL_Window*)
{
    return std::nullopt;
}

bool requestFullScreenSwitch(SDL_Window*)
{
    return false;
}

bool requestPlacement(SDL_Window*, const Placement&)
{
    return false;
}

void markManager(SDL_Window*, unsigned long) {}

bool isMarkedBy(SDL_Window*, unsigned long)
{
    return false;
}

bool placeUnmanaged(SDL_Window*, const Placement&, bool)
{
    return false;
}

#endif

} // namespace engine::managed_window
