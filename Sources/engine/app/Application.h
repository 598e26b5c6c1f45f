#pragma once

#include <string>
#include <vector>

namespace engine {

/// The bits per pixel that an application asks of its drawing surface.
struct SurfaceFormat {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 0;
    int depthBits = 0;
    int stencilBits = 8;

    bool operator==(const SurfaceFormat&) const = default;
};

/// What a game derives from to be run by the engine. After the launch, background and foreground
/// strictly alternate, the background first, and so do the losses and the returns of the focus.
class Application {
public:
    virtual ~Application() = default;

    /// Asked once, before the surface is made.
    virtual SurfaceFormat getSurfaceFormat() const { return {}; }
    /// Called once, when every service is ready, to run the first scene; false ends the application.
    virtual bool onLaunch() = 0;
    /// The game cannot be seen: on a desktop, its window is minimised or hidden.
    virtual void onBackground() {}
    virtual void onForeground() {}
    /// The game can still be seen, but the keys go elsewhere (false), or come back (true). Frames go on.
    virtual void onFocusChanged(bool /*focused*/) {}

    /// The user's locale, such as "pt_BR", cut to 15 characters. Each call overwrites the last answer.
    static const char* getCurrentLocale();
    /// Its language alone, such as "pt". Each call overwrites the last answer.
    static const char* getCurrentLanguageCode();
    /// Among the preferred locales, the texts as the program writes them, which every program has.
    static constexpr const char* UNTRANSLATED = "C";

    /// What the user would read, first the most: the languages that they list, such as "ja", and then
    /// their locale. A program speaks the first that it has.
    static std::vector<std::string> getPreferredLocales();
};

} // namespace engine
