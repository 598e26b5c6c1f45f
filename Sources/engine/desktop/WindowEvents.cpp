/*
 * Translates SDL events into touches, back key presses and background or focus changes on the
 * runtime. Mouse, touch screen and finger keys all end in `touch`, which keeps the table of
 * pointers that are down and gives each new touch its number. Window events update three flags
 * that decide whether input may begin, and losing input cancels every touch in the table. Moves
 * and releases of a pointer that is not in the table are dropped, so a refused press leaves
 * nothing behind.
 */
#include "engine/desktop/WindowEvents.h"

#include "engine/app/Runtime.h"
#include "engine/core/Error.h"
#include "engine/gl/GlWindow.h"
#include "engine/graphics/Viewport.h"

#include <SDL.h>

namespace engine {

namespace {

bool switchesFullScreen(const SDL_Keysym& key)
{
    const bool enter = key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER;
    return key.sym == SDLK_F11 || (enter && (key.mod & KMOD_ALT));
}

} // namespace

WindowEvents::WindowEvents(Runtime& runtime, GlWindow& window, const std::vector<FingerKey>& fingerKeys)
    : runtime(runtime), window(window)
{
    for (const FingerKey& key : fingerKeys) {
        const SDL_Keycode code = SDL_GetKeyFromName(key.keyName.c_str());
        if (code == SDLK_UNKNOWN)
            throw Error("There is no key called \"" + key.keyName + "\".");
        // If two entries name the same key, the later one replaces the earlier.
        keyLocations[code] = key.location;
    }
}

void WindowEvents::handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
        return runtime.getDirector().quit();
    case SDL_WINDOWEVENT:
        return handleWindow(event.window);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return handleKey(event.key);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // A finger on a touch screen is also reported as the mouse.
        if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
            handleMouse(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended,
                        event.button.x, event.button.y);
        return;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID)
            handleMouse(TouchPhase::Moved, event.motion.x, event.motion.y);
        return;
    case SDL_FINGERDOWN:
        return handleFinger(TouchPhase::Began, event.tfinger);
    case SDL_FINGERMOTION:
        return handleFinger(TouchPhase::Moved, event.tfinger);
    case SDL_FINGERUP:
        return handleFinger(TouchPhase::Ended, event.tfinger);
    }
}

void WindowEvents::handleWindow(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
        focused = false;
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        minimised = true;
        break;
    case SDL_WINDOWEVENT_HIDDEN:
        hidden = true;
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        // Only a window that can be seen has the focus, whatever else the manager said.
        focused = true;
        minimised = false;
        hidden = false;
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        minimised = false;
        break;
    case SDL_WINDOWEVENT_SHOWN:
        hidden = false;
        break;
    default:
        // Other window events, such as a move or resize, change no flag, so the runtime need not
        // be told.
        return;
    }
    // This must come after the flags are updated, since `takesInput` reads them, and it runs
    // before the runtime hears of the background.
    if (!takesInput())
        cancelTouches();
    // The focus comes back after the window: a minimised window that gets the focus is the one case
    // in which a single event changes both.
    runtime.setInBackground(minimised || hidden);
    runtime.setFocused(focused);
}

bool WindowEvents::takesInput() const
{
    // The flags are asked as well as the runtime, because within `handleWindow` they change before
    // the runtime is told.
    return focused && !runtime.isInBackground() && !minimised && !hidden;
}

void WindowEvents::cancelTouches()
{
    // The table is emptied before the first cancellation goes out, so a release that arrives later
    // finds no finger and is not reported as a second end.
    for (const auto& [pointer, finger] : std::exchange(fingers, {}))
        runtime.getInput().dispatchTouch(TouchPhase::Cancelled, finger);
}

void WindowEvents::handleKey(const SDL_KeyboardEvent& event)
{
    // A key held down repeats its press, which would otherwise toggle full screen again or cancel
    // and restart a key's touch.
    if (event.repeat)
        return;
    const bool down = event.type == SDL_KEYDOWN;
    if (switchesFullScreen(event.keysym)) {
        if (down)
            window.toggleFullScreen();
    } else if (event.keysym.sym == SDLK_ESCAPE) {
        // The release of an Escape that closed some other window is not meant for this one.
        const bool held = down && takesInput();
        // Only a change is sent. A press refused for lack of input leaves `backHeld` false, so its
        // release sends nothing; a release after an accepted press is sent even if the focus has
        // gone.
        if (std::exchange(backHeld, held) != held)
            runtime.getInput().dispatchKey(held ? KeyPhase::Pressed : KeyPhase::Released, KeyCode::Back);
    } else if (const auto key = keyLocations.find(event.keysym.sym); key != keyLocations.end()) {
        touch({Source::Key, key->first}, down ? TouchPhase::Began : TouchPhase::Ended,
              key->second(visibleSize()));
    }
}

void WindowEvents::handleMouse(TouchPhase phase, int x, int y)
{
    const Size size = window.getWindowSize();
    // Mouse positions are whole pixels, so the middle of the pixel is used: x = 0 in a window 800
    // wide gives 0.5 / 800, not the very edge.
    const Vec2 pixelCenter(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
    touch({Source::Mouse, 0}, phase, toWorld({pixelCenter.x / size.width, pixelCenter.y / size.height}));
}

void WindowEvents::handleFinger(TouchPhase phase, const SDL_TouchFingerEvent& event)
{
    touch({Source::Screen, event.fingerId}, phase, toWorld({event.x, event.y}));
}

// Going through fractions lets the window's size and the surface's size differ. Fractions count
// down from the top and the viewport's points count up from the bottom: on an 800 by 600 surface,
// (0.25, 0.25) becomes (200, 450).
Vec2 WindowEvents::toWorld(Vec2 fraction) const
{
    const Viewport viewport(window.getSurfaceSize(), visibleSize());
    const Size surface = viewport.getSurface().toSize();
    return viewport.toPoint({fraction.x * surface.width, (1 - fraction.y) * surface.height});
}

void WindowEvents::touch(Pointer pointer, TouchPhase phase, Vec2 location)
{
    if (phase == TouchPhase::Began) {
        // Only the start of a touch must lie on the picture; once down, it may move or end outside
        // it.
        const bool onPicture = Rect({}, visibleSize()).contains(location);
        if (!onPicture || !takesInput())
            return;
        // Still down if its release went to another window.
        touch(pointer, TouchPhase::Cancelled, location);
        // Numbers are not reused when a finger lifts, so a new touch is not mistaken for an
        // earlier one.
        fingers[pointer].finger = nextFinger++;
    }
    // A mouse that moves with no button down ends here, as does the cancellation above when the
    // pointer was not down.
    const auto down = fingers.find(pointer);
    if (down == fingers.end())
        return;
    down->second.location = location;
    // A copy, because erasing the entry below makes `down` invalid before the touch is dispatched.
    const Touch event = down->second;
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled)
        fingers.erase(down);
    runtime.getInput().dispatchTouch(phase, event);
}

} // namespace engine
