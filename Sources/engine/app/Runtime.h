#pragma once

#include "engine/app/Director.h"
#include "engine/audio/Audio.h"
#include "engine/graphics/ImageCache.h"
#include "engine/input/Input.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Application;
class AudioOutput;
class Device;
class Renderer;

/// What the engine needs to know of the machine that it runs on.
struct RuntimeOptions {
    /// Gives the picture its aspect for the whole run.
    PixelSize screen;
    std::string resourceRoot;
    std::string writableFolder;
    /// Such as "pt_BR".
    std::string locale;
    /// Those that the user prefers to the locale, first the most.
    std::vector<std::string> languages = {};
};

/// The engine while it runs: it owns the services behind `director()`, `images()`, `input()` and
/// `audio()`, which throw when there is no runtime. It has no loop and no clock of its own: the desktop
/// or a test calls it frame by frame. There is at most one at a time.
class Runtime {
public:
    Runtime(const RuntimeOptions& options, Device& device, AudioOutput& audioOutput);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static bool exists();
    static Runtime& current();

    /// Starts `application`, which must outlive the runtime; false if it refuses to run.
    bool launch(Application& application);
    /// Runs one frame but for its drawing.
    void step(float seconds) { director.step(seconds); }
    /// Draws the running scene as large as it fits a surface, between black bars.
    void draw(PixelSize surface);

    /// Tells the application, if it is launched and this is a change.
    void setInBackground(bool background);
    bool isInBackground() const { return inBackground; }
    /// The same for the focus.
    void setFocused(bool focused);
    bool isFocused() const { return focused; }

    Director& getDirector() { return director; }
    ImageCache& getImages() { return imageCache; }
    Input& getInput() { return inputService; }
    Audio& getAudio() { return audioService; }
    Renderer& getRenderer() { return *renderer; }
    const std::string& getLocale() const { return locale; }
    const std::vector<std::string>& getLanguages() const { return languages; }

private:
    std::string locale;
    std::vector<std::string> languages;
    std::unique_ptr<Renderer> renderer;
    ImageCache imageCache;
    Audio audioService;
    Input inputService;
    Director director;
    Application* application = nullptr;
    bool inBackground = false;
    bool focused = true;
};

} // namespace engine
