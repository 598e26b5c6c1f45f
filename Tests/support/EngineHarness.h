#pragma once

#include "engine/app/Application.h"
#include "engine/app/Runtime.h"
#include "engine/graphics/Image.h"
#include "support/Finger.h"
#include "support/Printers.h"
#include "support/SoundLog.h"
#include "support/TempFolder.h"

#include <functional>
#include <memory>
#include <string>

namespace test {

enum class Drawing {
    None,      ///< No GL and no pixels, but true sizes and missing-file errors.
    Offscreen, ///< `screenshot` gives real pixels.
};

/// The project's Resources/ folder.
std::string projectResources();

struct EngineOptions {
    Drawing drawing = Drawing::None;
    /// In pixels. The visible width is 1334 points whatever this is, and the height follows.
    engine::PixelSize screen = {1334, 750};
    std::string resourceRoot = projectResources();
    std::string locale = "en_US";
};

/// Runs the engine without a window for as long as it lives, frame by frame and in step with the
/// tests' clock. Frames are drawn only when a picture or a count of draw calls is asked for.
class EngineHarness {
public:
    explicit EngineHarness(const EngineOptions& options = {});
    ~EngineHarness();

    /// Starts an application, which must outlive the harness. Its first scene runs from the next frame.
    bool launch(engine::Application& application);
    /// Or else: makes `content` the one child of a fresh scene, which is running when this returns. No
    /// time passes, but the release pool is drained.
    template <class T>
    T* show(T* content)
    {
        showInNewScene(content);
        return content;
    }

    // Time. Each frame first advances the tests' clock by its length.

    /// Frames of 1/60 s; on the clock they take 16 or 17 ms, and 60 of them exactly a second.
    void step(int frames = 1);
    /// One frame of the given length, of which actions and steps get `Director::MAX_FRAME_TIME` at most.
    void stepBy(long long milliseconds);
    /// Frames of 1/60 s until at least so much time has passed.
    void run(long long milliseconds);
    /// Frames of 1/60 s until `done`, or false once `limitMilliseconds` have passed.
    bool runUntil(const std::function<bool()>& done, long long limitMilliseconds = 10'000);

    // Input, in world coordinates. None of these runs a frame.

    void touchDown(engine::Vec2 location, int finger = 0);
    void touchMove(engine::Vec2 location, int finger = 0);
    void touchUp(engine::Vec2 location, int finger = 0);
    void touchCancel(engine::Vec2 location, int finger = 0);
    void tap(engine::Vec2 location);
    /// Taps the middle of a node's box.
    void tap(const engine::Node& node) { test::tap(node); }
    /// Presses and releases.
    void pressBack();
    /// As the window is minimised or hidden, and then shown again.
    void enterBackground() { runtime->setInBackground(true); }
    void enterForeground() { runtime->setInBackground(false); }
    /// As the window, still in sight, loses the focus to another, and gets it back.
    void loseFocus() { runtime->setFocused(false); }
    void regainFocus() { runtime->setFocused(true); }

    // What came of it

    SoundLog& sounds() { return soundLog; }
    bool hasQuit() const { return engine::director().isQuitting(); }
    /// A fresh folder that goes with the harness. Ends in a slash.
    std::string writableFolder() const;
    static int liveNodes();
    static int liveTextures();
    /// Draws the running scene and counts; this works without pixels too.
    int drawCalls();
    /// Draws the running scene. This needs `Drawing::Offscreen`; `engine::savePng` shows the result.
    engine::Image screenshot();

private:
    void showInNewScene(engine::Node* content);
    void runFrame(long long milliseconds, float seconds);

    TempFolder temporary;
    SoundLog soundLog;
    engine::PixelSize screen;
    std::unique_ptr<engine::Device> device;
    std::unique_ptr<engine::Runtime> runtime;
    long long regularFrames = 0;
    long long elapsedMilliseconds = 0;
};

} // namespace test
