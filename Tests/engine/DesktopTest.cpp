/*
 * Checks what joins the engine to a desktop: window events, the window, the pace of frames, the
 * environment and the main loop. The event tests hand made-up SDL events to `WindowEvents` and
 * read in a journal which touches and back keys came out. The environment tests set variables and
 * compare what is derived from them. The loop tests run the real loop in a child process, because
 * it ends by leaving the process, and judge it by its exit status and its error output.
 */
#include "engine/TestPictures.h"
#include "engine/TouchJournal.h"
#include "engine/core/Error.h"
#include "engine/desktop/FramePacer.h"
#include "engine/desktop/UserEnvironment.h"
#include "engine/desktop/WindowEvents.h"
#include "engine/gl/GlWindow.h"

#include <SDL.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

using namespace engine;
using namespace std::chrono_literals;

namespace {

/// Sets a variable of the environment, or removes it if `value` is null.
void setVariable(const char* name, const char* value)
{
    // The change lasts for the rest of the process, so a test also has to remove the variables
    // that it must not inherit.
    value ? setenv(name, value, 1) : unsetenv(name);
}

// An application whose one scene runs `script` as an action. The script therefore runs inside a
// frame, with the scene already running, and can add nodes to it or end the loop.
struct ScriptedApplication : Application {
    std::function<void()> script = [] {};
    /// Whether the background and the loss of the focus pause the director, as a game does that has
    /// nothing left to do there.
    bool holdsStill = false;

    void onBackground() override
    {
        if (holdsStill)
            director().pause();
    }
    // This is the one place that resumes the director. Getting the focus back does not, so a
    // window that kept still in sight stays still.
    void onForeground() override { director().resume(); }
    void onFocusChanged(bool focused) override
    {
        if (holdsStill && !focused)
            director().pause();
    }

    bool onLaunch() override
    {
        Scene* scene = Scene::create();
        scene->runAction(act::call(script));
        director().runScene(scene);
        return true;
    }
};

/// The picture is 1334 x 750 in a window of half that width and with 100 pixels of bar above and below.
class WindowEventsTest : public test::PictureTest {
protected:
    WindowEventsTest()
    {
        Runtime::current().launch(application);
        journal.listen(*harness.show(Node::create()));
    }

    // Device 0 is an ordinary mouse. The button's state stays 0 even for a press, so the event's
    // type alone tells a press from a release.
    void mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 device = 0)
    {
        SDL_Event event{type};
        if (type == SDL_MOUSEMOTION)
            event.motion = {type, 0, 0, device, 0, x, y, 0, 0};
        else
            event.button = {type, 0, 0, device, button, 0, 1, 0, x, y};
        events.handle(event);
    }

    // As SDL gives them, `x` and `y` run from 0 to 1 across the whole window, bars included.
    void finger(Uint32 type, SDL_FingerID id, float x, float y)
    {
        events.handle({.tfinger = {type, 0, 1, id, x, y, 0, 0, 1, 0}});
    }

    void key(Uint32 type, SDL_Keycode code, bool repeat = false, Uint16 modifiers = KMOD_NONE)
    {
        events.handle({.key = {type, 0, 0, 0, repeat, 0, 0, {SDL_SCANCODE_UNKNOWN, code, modifiers, 0}}});
    }

    void windowEvent(Uint8 what) { events.handle({.window = {SDL_WINDOWEVENT, 0, 0, what, 0, 0, 0, 0, 0}}); }

    ScriptedApplication application;
    test::TouchJournal journal;
    // At half size the picture takes 667 x 375, which leaves 575 - 375 = 200 for the two bars.
    const std::unique_ptr<GlWindow> window = GlWindow::openOffscreen({667, 575});
    // The right arrow key acts as a finger at (1334 - 250, 250) = (1084, 250).
    WindowEvents events{Runtime::current(),
                        *window,
                        {{"Right", [](Size visible) { return Vec2(visible.width - 250, 250); }}}};
};

TEST_F(WindowEventsTest, TheLeftMouseButtonIsAFingerOnThePicture)
{
    // None of these may begin a touch: a move without a button, the right button, a mouse event
    // that SDL made from a touch, a press on the bar, and a release without a press. The touch
    // arrives as a finger event too, and would otherwise count twice.
    mouse(SDL_MOUSEMOTION, 5, 300);
    mouse(SDL_MOUSEBUTTONDOWN, 5, 300, SDL_BUTTON_RIGHT);
    mouse(SDL_MOUSEBUTTONDOWN, 5, 300, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    mouse(SDL_MOUSEBUTTONDOWN, 5, 99);
    mouse(SDL_MOUSEBUTTONUP, 5, 300);
    EXPECT_EQ(journal.take(), "");

    // A window pixel stands for its middle, and y is turned upwards: (0, 100) gives x = 0.5 * 2 =
    // 1 and y = 750 - 0.5 * 2 = 749. A touch that began on the picture may leave it: the release
    // at (100, 50) lies on the bar, at y = 750 + 49.5 * 2 = 849.
    mouse(SDL_MOUSEBUTTONDOWN, 0, 100);
    mouse(SDL_MOUSEMOTION, 666, 474);
    mouse(SDL_MOUSEBUTTONUP, 100, 50);
    EXPECT_EQ(journal.take(), "began 1,749; moved 1333,1; ended 201,849; ");

    mouse(SDL_MOUSEBUTTONDOWN, 0, 100);
    // A second press without a release first cancels the old touch, so began and ended stay paired
    // for the listeners.
    mouse(SDL_MOUSEBUTTONDOWN, 10, 100);
    EXPECT_EQ(journal.take(), "began 1,749; cancelled 21,749; began 21,749; ") << "a release that never came";
}

TEST_F(WindowEventsTest, KeysAndScreenFingersAreFingersOfTheirOwn)
{
    // Three fingers are down at once, and each must end or move as itself. The repeated key and
    // the unassigned one add nothing. The first finger is at x = 0.25 * 1334 = 333.5, noted as
    // 334, and y = (0.5 * 575 - 100) * 2 = 375.
    key(SDL_KEYDOWN, SDLK_RIGHT);
    finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f);
    finger(SDL_FINGERDOWN, 8, 0.75f, 0.5f);
    key(SDL_KEYDOWN, SDLK_RIGHT, true);
    key(SDL_KEYDOWN, SDLK_UP);
    finger(SDL_FINGERUP, 7, 0.25f, 0.5f);
    key(SDL_KEYUP, SDLK_RIGHT);
    finger(SDL_FINGERMOTION, 8, 0.5f, 0.5f);
    EXPECT_EQ(
        journal.take(),
        "began 1084,250; began 334,375; began 1001,375; ended 334,375; ended 1084,250; moved 667,375; ");
    EXPECT_THROW(WindowEvents(Runtime::current(), *window, {{"No such key", {}}}), Error);
}

TEST_F(WindowEventsTest, EscapeIsTheBackKeyOnlyIfItWasPressedHere)
{
    // The first release belongs to a press that went elsewhere, so the three events make one
    // "back".
    for (const Uint32 type : {SDL_KEYUP, SDL_KEYDOWN, SDL_KEYUP})
        key(type, SDLK_ESCAPE);
    EXPECT_EQ(journal.take(), "back; ");
}

TEST_F(WindowEventsTest, F11AndAltEnterSwitchFullScreenAndAreNoKeysOfTheGame)
{
    // Each row starts from the state that the one before has left. A held F11 does not switch
    // again, Enter needs an Alt key, and Escape leaves full screen alone but still reaches the
    // game as "back".
    const std::tuple<SDL_Keycode, Uint16, bool, bool> presses[] = {
        {SDLK_F11, KMOD_NONE, false, true},      {SDLK_F11, KMOD_NONE, true, true},
        {SDLK_RETURN, KMOD_NONE, false, true},   {SDLK_RETURN, KMOD_LALT, false, false},
        {SDLK_KP_ENTER, KMOD_RALT, false, true}, {SDLK_ESCAPE, KMOD_NONE, false, true},
        {SDLK_F11, KMOD_NONE, false, false},
    };
    for (const auto& [code, modifiers, repeat, fullAfterwards] : presses) {
        key(SDL_KEYDOWN, code, repeat, modifiers);
        key(SDL_KEYUP, code, false, modifiers);
        // Looked at after the release, so a switch on both press and release would show up as
        // none.
        EXPECT_EQ(window->isFullScreen(), fullAfterwards) << SDL_GetKeyName(code) << " " << modifiers;
    }
    EXPECT_EQ(journal.take(), "back; ");
}

TEST_F(WindowEventsTest, MinimisedOrHiddenIsTheBackgroundAndWithoutTheFocusNothingBegins)
{
    const struct {
        Uint8 what;
        bool focused;
        bool background;
    } steps[] = {
        {SDL_WINDOWEVENT_FOCUS_GAINED, true, false}, {SDL_WINDOWEVENT_FOCUS_LOST, false, false},
        {SDL_WINDOWEVENT_MINIMIZED, false, true},    {SDL_WINDOWEVENT_RESTORED, false, false},
        {SDL_WINDOWEVENT_FOCUS_GAINED, true, false}, {SDL_WINDOWEVENT_MINIMIZED, true, true},
        {SDL_WINDOWEVENT_FOCUS_LOST, false, true},   {SDL_WINDOWEVENT_FOCUS_GAINED, true, false},
        {SDL_WINDOWEVENT_HIDDEN, true, true},        {SDL_WINDOWEVENT_MAXIMIZED, true, true},
        {SDL_WINDOWEVENT_SHOWN, true, false},        {SDL_WINDOWEVENT_HIDDEN, true, true},
        {SDL_WINDOWEVENT_FOCUS_LOST, false, true},   {SDL_WINDOWEVENT_SHOWN, false, false},
    };
    for (const auto& [what, focused, background] : steps) {
        windowEvent(what);
        // The plus turns the byte into an int, so that a failure prints a number and not a
        // character.
        EXPECT_EQ(Runtime::current().isFocused(), focused) << +what;
        EXPECT_EQ(Runtime::current().isInBackground(), background) << +what;
    }
    // The last row leaves the window in sight but without the focus, so neither mouse nor keys may
    // begin anything.
    mouse(SDL_MOUSEBUTTONDOWN, 5, 300);
    key(SDL_KEYDOWN, SDLK_ESCAPE);
    key(SDL_KEYUP, SDLK_ESCAPE);
    key(SDL_KEYDOWN, SDLK_RIGHT);
    EXPECT_EQ(journal.take(), "");
}

TEST_F(WindowEventsTest, TheApplicationLosesTheFocusBeforeTheWindowAndGetsItBackAfter)
{
    struct Listener : Application {
        std::string heard;
        bool onLaunch() override { return true; }
        void onBackground() override { heard += "B"; }
        void onForeground() override { heard += "F"; }
        void onFocusChanged(bool focused) override { heard += focused ? "+" : "-"; }
    } listener;
    Runtime::current().launch(listener);
    // Event by event this gives "-", "+", "-", "B", "F+", "B", "F". Hiding the focused window
    // tells of the background alone, so no "+" follows when it is shown again.
    for (const Uint8 what : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED,
                             SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED,
                             SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN})
        windowEvent(what);
    // A window that gets the focus while minimised first comes back, and then has the focus.
    EXPECT_EQ(listener.heard, "-+-BF+BF");
}

TEST_F(WindowEventsTest, LosingTheFocusCancelsWhatIsDown)
{
    mouse(SDL_MOUSEBUTTONDOWN, 0, 100);
    mouse(SDL_MOUSEMOTION, 10, 100);
    windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    // The finger was cancelled with the loss of the focus, where it last was. Regaining the focus
    // does not revive it, so this move and the release go unheard.
    mouse(SDL_MOUSEMOTION, 20, 100);
    mouse(SDL_MOUSEBUTTONUP, 20, 100);
    EXPECT_EQ(journal.take(), "began 1,749; moved 21,749; cancelled 21,749; ");
}

TEST(GlWindow, OpensAtItsSizeOrShrinksToTheScreenWithItsAspect)
{
    // This driver's screen is 1024 x 768.
    setVariable("SDL_VIDEODRIVER", "offscreen");
    EXPECT_EQ(GlWindow::open("Title", {1000, 500}, {})->getWindowSize(), Size(1000, 500));

    const Size fitted = GlWindow::open("Title", {1334, 750}, {})->getWindowSize();
    EXPECT_THAT(fitted.width, testing::AllOf(testing::Gt(900), testing::Lt(1024)));
    // One pixel of difference is allowed, since both sides are whole pixels.
    EXPECT_NEAR(fitted.height, fitted.width * 750 / 1334, 1);
}

TEST(FramePacer, KeepsItsBeatThroughLateWakingButDoesNotCatchUpAfterAStall)
{
    FramePacer pacer;
    // Time is handed to the pacer and not read from a clock, so the test needs no waiting. The
    // hour is an arbitrary start.
    const FramePacer::Clock::time_point start(1h);
    pacer.beginFrame(start);
    // Each of these 59 frames wakes 2 ms late. If the next due time were counted from the waking,
    // the beat would have slipped by 118 ms at the end.
    for (int frame = 1; frame < 60; ++frame)
        pacer.beginFrame(pacer.getNextFrameDue() + 2ms);
    EXPECT_EQ(pacer.getNextFrameDue(), start + 60 * FramePacer::PERIOD);

    // The frame before began just under a second after the start, so about two seconds have
    // passed. The next frame is due one period from now; the missed ones are dropped.
    EXPECT_GT(pacer.beginFrame(start + 3s), 1.9f);
    EXPECT_EQ(pacer.getNextFrameDue(), start + 3s + FramePacer::PERIOD);

    pacer.restart();
    // After a restart the gap is forgotten, and the first frame counts as an ordinary sixtieth of
    // a second, not as the 57 seconds that have passed.
    EXPECT_NEAR(pacer.beginFrame(start + 1min), 1.0 / 60, 1e-6);
}

TEST(UserEnvironment, TheLocaleComesFromTheFirstVariableThatIsSet)
{
    // The columns are LC_ALL, LC_MESSAGES, LANG and the result. An empty variable counts as not
    // set. What follows a dot or an @ is cut off. "C" is a setting like others, so it gives en_US
    // and does not pass the question on to LANG.
    const std::array<const char*, 4> cases[] = {
        {"ja_JP.UTF-8", "fr_FR", "de_DE", "ja_JP"}, {"", "fr_FR@euro", "de_DE", "fr_FR"},
        {nullptr, nullptr, "pt_BR.utf8", "pt_BR"},  {"C.UTF-8", nullptr, "de_DE", "en_US"},
        {nullptr, nullptr, nullptr, "en_US"},
    };
    for (const auto& [all, messages, lang, expected] : cases) {
        setVariable("LC_ALL", all);
        setVariable("LC_MESSAGES", messages);
        setVariable("LANG", lang);
        EXPECT_EQ(findLocale(), expected);
    }
}

TEST(UserEnvironment, TheListedLanguagesComeBeforeTheLocaleUnlessItIsC)
{
    using Languages = std::vector<std::string>;
    // The columns are LANGUAGE, LANG and the result. With LANG unset or POSIX the list is ignored,
    // but C.UTF-8 lets it count. Empty entries are skipped. A plain C or POSIX in the list comes
    // out as "C" and ends it, so "it:C:ja" never gets to "ja", while an entry C.UTF-8 is passed
    // over.
    const std::tuple<const char*, const char*, Languages> cases[] = {
        {"ja:pt_BR.UTF-8::de", "en_US.UTF-8", {"ja", "pt_BR", "de"}},
        {"", "fr_FR", {}},
        {"ja", "C.UTF-8", {"ja"}},
        {"ja", "POSIX", {}},
        {"it:C:ja", "de_DE", {"it", "C"}},
        {"POSIX:ja", "de_DE", {"C"}},
        {"C.UTF-8:ja", "de_DE", {"ja"}},
        {"ja", nullptr, {}},
    };
    setVariable("LC_ALL", nullptr);
    setVariable("LC_MESSAGES", nullptr);
    for (const auto& [languages, lang, expected] : cases) {
        setVariable("LANGUAGE", languages);
        setVariable("LANG", lang);
        EXPECT_EQ(findLanguages(), expected) << languages << " with " << (lang ? lang : "no LANG");
        // Whatever the list says, the locale comes last, as something to fall back on.
        EXPECT_EQ(Application::getPreferredLocales().back(), findLocale());
    }
}

TEST(UserEnvironment, TheWritableFolderFollowsTheXdgRules)
{
    setVariable("HOME", "/home/me");
    // A relative XDG_DATA_HOME is treated as if it were not set, and the folder under HOME is
    // used.
    const std::pair<const char*, const char*> cases[] = {{"/data", "/data/game/"},
                                                         {"relative", "/home/me/.local/share/game/"},
                                                         {nullptr, "/home/me/.local/share/game/"}};
    for (const auto& [dataHome, expected] : cases) {
        setVariable("XDG_DATA_HOME", dataHome);
        EXPECT_EQ(findWritableFolder("game"), expected);
    }
}

TEST(UserEnvironment, ResourcesAreFoundFromTheBinaryInstalledOrNot)
{
    const test::TempFolder disk;
    test::writeFile(disk.file("tree/Resources/x"), "");
    test::writeFile(disk.file("tree/prefix/share/game/x"), "");
    EXPECT_EQ(findResourceRoot(disk.file("tree/build/release/game"), "game"), disk.file("tree/Resources"));
    // The prefix lies inside the tree that has a Resources folder, and yet the installed share
    // folder is the one found.
    EXPECT_EQ(findResourceRoot(disk.file("tree/prefix/bin/game"), "game"),
              disk.file("tree/prefix/share/game"));
    EXPECT_THROW(findResourceRoot(disk.file("elsewhere/bin/game"), "game"), Error);
}

// Each loop runs inside `EXPECT_EXIT`, that is in a child process. What it does to the
// environment, to signals and to SDL is gone with the child, while the files it writes into `home`
// remain.
class DesktopDeathTest : public testing::Test {
protected:
    /// Runs the real loop, with `script` in its first frame, and ends the process with its status.
    void runAndExit(const char* videoDriver, std::function<void()> script, bool holdsStill = false)
    {
        // Without these SDL cannot reach a real desktop, so a null `videoDriver` leaves it with no
        // display at all.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
            setVariable(name, nullptr);
        setVariable("XDG_RUNTIME_DIR", home.path().c_str());
        setVariable("XDG_DATA_HOME", home.path().c_str());
        setVariable("SDL_VIDEODRIVER", videoDriver);
        setVariable("SDL_AUDIODRIVER", "dummy");
        ScriptedApplication application;
        application.script = std::move(script);
        application.holdsStill = holdsStill;
        // `exit` does not destroy the fixture, so the child does not remove the folder that the
        // parent still uses.
        std::exit(runOnDesktop(application, {"Title", "game", {200, 100}}));
    }

    /// Runs a loop that is held still wherever it has nothing to do, with a `Watcher` in its scene, which
    /// ends it.
    template <class Watcher>
    void expectHeldLoopToEnd()
    {
        const auto watch = [] {
            constexpr unsigned PATIENCE_SECONDS = 120;
            // If the loop never wakes, the alarm kills the child. That is no exit with status 0,
            // so the test fails and does not hang.
            alarm(PATIENCE_SECONDS);
            director().getRunningScene()->addChild(pooled(new Watcher));
        };
        EXPECT_EXIT(runAndExit("offscreen", watch, true), testing::ExitedWithCode(0), "");
    }

    test::TempFolder home;
};

TEST_F(DesktopDeathTest, QuittingClosingAndSignalsEndTheLoopInOrder)
{
    const auto post = [](SDL_Event event) { SDL_PushEvent(&event); };
    const std::function<void()> endings[] = {
        [] { director().quit(); },
        [&] { post({SDL_QUIT}); },
        [] { std::raise(SIGINT); },
        [] { std::raise(SIGTERM); },
        // As when the terminal that started the game is closed.
        [] { std::raise(SIGHUP); },
    };
    for (const auto& ending : endings)
        EXPECT_EXIT(runAndExit("offscreen", ending), testing::ExitedWithCode(0), "");
    // The children were given `home` as their data folder, and the loop has made the game's own
    // folder in it.
    EXPECT_TRUE(std::filesystem::is_directory(home.path() / "game"));
}

/// Has the loop hear of a change of the window.
void post(Uint8 what)
{
    // SDL copies the event into its queue and allows this from any thread, which the watchers
    // below rely on.
    SDL_Event event{.window = {SDL_WINDOWEVENT, 0, 0, what, 0, 0, 0, 0, 0}};
    SDL_PushEvent(&event);
}

TEST_F(DesktopDeathTest, InTheBackgroundAnUncoveredWindowIsRepaintedAndASignalStillEndsTheLoop)
{
    /// Each painting brings the next event: the window is minimised, uncovered a while later, once
    /// more, and the signal comes.
    struct Watcher : Node {
        void draw(Renderer&, const Transform&) override
        {
            if (!Runtime::current().isInBackground()) {
                // The window may be painted again before the loop has handled the event, so the
                // flag keeps it from being sent twice.
                if (std::exchange(minimising, true))
                    return;
                post(SDL_WINDOWEVENT_MINIMIZED);
                // By then the loop is held still and no frame would send the event, so it has to
                // come from another thread. The delay lets the loop settle first.
                std::thread([] {
                    std::this_thread::sleep_for(300ms);
                    post(SDL_WINDOWEVENT_EXPOSED);
                }).detach();
            } else if (++paintings == 1)
                post(SDL_WINDOWEVENT_EXPOSED);
            else
                std::raise(SIGTERM);
        }

        bool minimising = false;
        int paintings = 0;
    };
    expectHeldLoopToEnd<Watcher>();
}

TEST_F(DesktopDeathTest, AWindowHeldStillInSightIsPaintedAgainOnlyOnceItIsUncovered)
{
    /// Loses the focus in the first painting, and wants the next one only once the window is uncovered.
    struct Watcher : Node {
        void draw(Renderer&, const Transform&) override
        {
            // Static, so that the detached thread does not refer to the node, and atomic, because
            // two threads use it.
            static std::atomic<bool> uncovered = false;
            if (Runtime::current().isFocused()) {
                if (!std::exchange(losing, true))
                    post(SDL_WINDOWEVENT_FOCUS_LOST);
            } else if (++paintings == 1) {
                std::thread([] {
                    std::this_thread::sleep_for(300ms);
                    // Set before the event is sent, or the painting that it causes could still
                    // find false and end with status 2.
                    uncovered = true;
                    post(SDL_WINDOWEVENT_EXPOSED);
                }).detach();
            } else if (uncovered) {
                std::raise(SIGTERM);
            } else {
                // A painting that nothing asked for. The status 2 tells it from the orderly end
                // with 0.
                std::_Exit(2);
            }
        }

        bool losing = false;
        int paintings = 0;
    };
    expectHeldLoopToEnd<Watcher>();
}

TEST_F(DesktopDeathTest, FramesGoOnUnpaintedInTheBackgroundWhileTheDirectorRuns)
{
    struct Watcher : Node {
        void draw(Renderer&, const Transform&) override
        {
            if (Runtime::current().isInBackground())
                std::_Exit(2);
        }
    };
    const auto watch = [] {
        constexpr unsigned PATIENCE_SECONDS = 20;
        alarm(PATIENCE_SECONDS);
        Node* watcher = pooled(new Watcher);
        director().getRunningScene()->addChild(watcher);
        // The director is not paused here, so steps go on in the background. After thirty of them
        // the signal ends the loop with 0, unless a painting has come in between and ended it with
        // 2.
        watcher->scheduleLateStep([](float) {
            static int framesAway = 0;
            if (Runtime::current().isInBackground() && ++framesAway == 30)
                std::raise(SIGTERM);
        });
        post(SDL_WINDOWEVENT_HIDDEN);
    };
    EXPECT_EXIT(runAndExit("offscreen", watch), testing::ExitedWithCode(0), "");
}

TEST_F(DesktopDeathTest, AHangUpThatWasIgnoredAtTheStartStaysIgnored)
{
    /// Hangs up in the first painting, and ends the process in the second.
    struct HangUp : Node {
        void draw(Renderer&, const Transform&) override
        {
            // If the loop listens to the signal, it ends with 0 before a second painting. If the
            // signal was ignored from the start, raising it does nothing, and the second painting
            // gives 3.
            if (++paintings == 1)
                std::raise(SIGHUP);
            else
                std::exit(3);
        }

        int paintings = 0;
    };
    const auto hangUp = [] { director().getRunningScene()->addChild(pooled(new HangUp)); };
    EXPECT_EXIT(runAndExit("offscreen", hangUp), testing::ExitedWithCode(0), "");
    // As nohup starts a program, so that it outlives the terminal.
    EXPECT_EXIT((std::signal(SIGHUP, SIG_IGN), runAndExit("offscreen", hangUp)), testing::ExitedWithCode(3),
                "");
}

TEST_F(DesktopDeathTest, WithoutADisplayOrGlOneSentenceSaysSo)
{
    // Not meant to be reached: both runs have to fail with status 1 while the window is being
    // opened.
    const auto quit = [] { director().quit(); };
    EXPECT_EXIT(runAndExit(nullptr, quit), testing::ExitedWithCode(1),
                "^Cannot open a window: there is no display");
    // The dummy driver has a display but no OpenGL, so this failure comes later than the one above
    // and has its own sentence.
    EXPECT_EXIT(runAndExit("dummy", quit), testing::ExitedWithCode(1), "OpenGL ES 2 is not available");
}

} // namespace
