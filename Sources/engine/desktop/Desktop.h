#pragma once

#include "engine/core/Geometry.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Application;

/// A key that stands in for a finger: pressing it touches the screen, releasing it lifts the finger.
struct FingerKey {
    /// What the key is called: "Left", "Right", "Space", "A".
    std::string keyName;
    /// Where it touches, given the visible size.
    std::function<Vec2(Size visible)> location;
};

struct DesktopOptions {
    std::string title;
    /// Names the application's folders: the writable one in the user's data folder, and the
    /// resources of an installed copy in <prefix>/share.
    std::string folderName;
    /// The window's first size if the screen has room for it, and the aspect of its picture.
    PixelSize windowSize;
    std::vector<FingerKey> fingerKeys = {};
    /// The window's icon: an image in the resources, by its path from their root.
    std::string icon = {};
    /// Whether the writable folder is this program's alone while it runs: a second start on the same
    /// folder then says that it is already running, and ends before it reads or writes a file.
    bool ownsWritableFolder = false;
};

/// Runs `application` in a window until it quits, the window is closed, or SIGINT, SIGTERM or SIGHUP
/// arrives (a hang-up that was ignored at the start, as under nohup, stays ignored).
/// The mouse is a finger and Escape the back key; F11 and Alt+Enter switch full screen. A window that
/// is minimised or hidden is the background: it is not drawn there. While the application keeps the
/// director paused, no frame runs, and the window is drawn only when it needs it, as when it is
/// uncovered. Returns the process's exit status.
int runOnDesktop(Application& application, const DesktopOptions& options);

} // namespace engine
