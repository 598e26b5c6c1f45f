#pragma once

#include "LibSxkit/BaseScene.h"
#include "plib/Bag.h"

#include <deque>
#include <functional>
#include <vector>

/// The first scene. Behind the splash and the title it loads all that the game will ever need, a little
/// in each frame, connects the game to the platform's signals, and hands over to the lobby.
class InitScene : public BaseScene {
public:
    /// In order. Each is named after what the next frame does, or waits for.
    enum class State {
        ShowSplash = 0,
        AwaitSplash = 1,
        ShowIntro = 2,
        AwaitConfiguration = 10,
        LoadSheets = 11,
        AwaitSheets = 12,
        LoadFonts = 13,
        WarmUp = 14,
        HandOver = 15,
    };

    static InitScene* create();
    bool init() override;
    void update(float seconds) override;
    /// Nothing: the lobby takes over the same picture.
    void initLoadingScreen() override {}
    /// Loading goes on behind a minimised window, until the lobby takes over: nothing here is play.
    bool worksInBackground() const override { return true; }

    State getState() const { return state; }

private:
    InitScene() = default;

    void initEnvironment();
    static void connectPlatform();
    void advance();

    void initSplashScreen();
    /// The splash would otherwise only wait. What the intro asks for is in the caches by then.
    void planReadingAhead(engine::Node* ground);
    void readAhead();
    void onSplashFinished(engine::Node* ground, engine::Node* logo);
    static void removeSplash(engine::Node* ground, engine::Node* logo);
    void initUI();
    static void initSoundCache();
    void initCaptions();
    void setNextText();
    /// Loads one sheet, and has the next one follow in a later frame.
    void initTexture(int index);
    void loadNextSheet(int loadedIndex) { initTexture(loadedIndex + 1); }
    /// Has every frame of a sheet drawn, out of sight, so that no later scene pays for its first use.
    void initTextureCache(const char* plist);
    /// Runs code once whose first use would otherwise make a later frame stutter.
    void initDynamicLink();

    State state = State::ShowSplash;
    /// Set when the splash has had its time; it stays until the intro is there to take its place.
    std::function<void()> splashRemover;
    std::vector<const char*> sheets;
    /// One for each frame of the splash, so that they are over before the logo moves.
    std::deque<std::function<void()>> chores;
    /// Those not shown yet.
    plib::Bag<const char*> captions;
};
