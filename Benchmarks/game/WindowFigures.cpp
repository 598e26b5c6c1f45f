// The game as it ships: its window, frame loop, clock and mixer, on a first launch with a cold shader
// cache. The one argument is when the program was started, in milliseconds since 1970.

#include "Game/framework/AppConst.h"
#include "Game/framework/DesktopPeer.h"
#include "Game/framework/GameApp.h"
#include "Game/framework/SharedData.h"
#include "Game/menus/LevelGrid.h"
#include "Game/menus/LevelScene.h"
#include "Game/menus/MainScene.h"
#include "Game/play/PlayScene.h"
#include "LibSxkit/IoHandle.h"
#include "LibSxkit/Panel.h"
#include "LibSxkit/Pivot.h"
#include "Tour.h"
#include "engine/app/Director.h"
#include "engine/desktop/Desktop.h"
#include "plib/System.h"
#include "support/Finger.h"
#include "support/Pilot.h"
#include "support/Progress.h"
#include "support/TempFolder.h"

#include <GLES2/gl2.h>
#include <sys/resource.h>

#include <cmath>
#include <optional>

using namespace bench;
using test::tap;

namespace {

constexpr double LAUNCH_LIMIT_MS = 3000;
constexpr double BUILD_LIMIT_MS = 50;
constexpr double RESIDENT_LIMIT_MB = 250;
constexpr double FRAMES_PER_SECOND = 60;
/// A frame that takes longer than two is seen as a hitch.
constexpr double HITCH_MS = 2 * 1000 / FRAMES_PER_SECOND;

// Gives the current scene only if it has the wanted type, is in the running scene and is not on
// its way to another; otherwise null. As a pointer converts to bool, the function itself can serve
// as a waitUntil condition.
template <class Scene = BaseScene>
Scene* shownScene()
{
    auto* scene = dynamic_cast<Scene*>(BaseScene::getCurrentScene());
    return scene && scene->isInRunningScene() && !scene->isNavigating() ? scene : nullptr;
}

double peakResidentMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports ru_maxrss in units of 1024 bytes, while the limit is in millions of bytes:
    // 200,000 becomes 204.8 MB. It is the peak of the whole process so far, not the present use.
    return static_cast<double>(usage.ru_maxrss) * 1024 / 1e6;
}

const char* judge(const Samples& frameMs)
{
    // The rate is rounded first, so a mean of 16.8 ms (59.5 a second) still passes as 60, while 17
    // ms (58.8) is a miss.
    if (std::round(1000 / frameMs.mean()) < FRAMES_PER_SECOND)
        return "MISSED";
    // Here the mean is good enough, but a single frame above 33.3 ms is still reported.
    return frameMs.most() > HITCH_MS ? "HITCH" : "ok";
}

void printFrames(Report& report, const std::vector<Tour::Leg>& legs)
{
    report.line("  %-44s %8s %8s %12s %12s %8s", "", "frames", "longest", "CPU ms/frame", "of which", "at");
    report.line("  %-44s %8s %8s %12s %12s %8s", "", "a second", "in ms", "all threads", "main thread",
                "most");
    // Each leg needs at least one counted frame, because most() throws on empty samples.
    for (const auto& [name, wallMs, cpuMs, mainCpuMs] : legs)
        report.line("  %-44s %8.1f %8.1f %12.1f %12.1f %8.1f  %s", name.c_str(), 1000 / wallMs.mean(),
                    wallMs.most(), cpuMs.mean(), mainCpuMs.mean(), mainCpuMs.most(), judge(wallMs));
    report.line("%s", "");
}

/// The real application, with a tour of everything that a player looks at for long.
class TouredGame : public GameApp {
public:
    // Only writes the tour down; no step runs before onLaunch starts it. The order of these calls
    // is therefore the order of play, and values such as busiest are still at their defaults here.
    explicit TouredGame(long long startedAt)
    {
        tour.waitUntil(shownScene<MainScene>);
        // One more frame, in which the lobby has been drawn.
        tour.wait(0.001);
        // The start time comes from outside the process, so the figure also covers the loading of
        // the program before main.
        tour.then([this, startedAt] { launchMs = static_cast<double>(plib::now() - startedAt); });
        visitLobby();
        visitPlanets();
        winFirstLevel();
        buildEveryLevel();
        playBusiestLevel();
    }

    bool onLaunch() override
    {
        // glGetString answers only while a GL context is current, which rules out the constructor:
        // it runs before the window is opened.
        renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        // Started ahead of the base class, so the time limit of the first step also covers the
        // game's own launch.
        tour.start();
        return GameApp::onLaunch();
    }

    void print(Report& report) const
    {
        report.line("  Drawn by %s. The busiest level is %s.\n", renderer.c_str(),
                    levelName(busiest.planet, busiest.level).c_str());
        printFrames(report, tour.getLegs());
        if (wentAstray)
            report.line("  A level ended the other way, so a row shows the wrong dialog. Run it again.\n");
        report.atMost("Building a play scene, slowest of the levels", buildMs.most(), BUILD_LIMIT_MS, "ms");
        report.atMost("Launch to lobby, with 2100 ms of fixed waits", launchMs, LAUNCH_LIMIT_MS, "ms");
        report.atMost("Most memory resident", peakResidentMegabytes(), RESIDENT_LIMIT_MB, "MB");
    }

private:
    struct LevelSize {
        int planet = 0;
        int level = 0;
        std::size_t objects = 0;
    };

    void visitLobby()
    {
        watch("Lobby", 6);
        // The first press brings up the quit dialog and the second dismisses it, which leaves the
        // lobby free for the play button.
        pressBack();
        watch("Lobby under the quit dialog", 2);
        pressBack();
        useControl(MainScene::BUTTON_PLAY);
    }

    void visitPlanets()
    {
        settle<LevelScene>();
        tour.beginLeg("Planets");
        // Runs from the last planet down to 0, so that the carousel rests on the first planet when
        // it is tapped below. All the turns count under the one leg.
        for (int planet = AppConst::PLANET_COUNT - 1; planet >= 0; --planet) {
            tour.then([planet] {
                static_cast<sxlib::Pivot*>(shownScene()->getSurfaceNode(LevelScene::CAROUSEL))
                    ->setPivotIndex(planet);
            });
            tour.wait(1.5);
        }
        useControl(LevelScene::CAROUSEL);
        watch("Zoom to the grid", 2);
        tour.then([] { tap(*shownScene<LevelScene>()->getGrid()->getInteractiveNode(level_grid::CELL)); });
        watch("Grid under the level dialog", 2);
        useButton(POPUP_KEY_CONFIRM);
    }

    void winFirstLevel()
    {
        tour.waitUntil(shownScene<PlayScene>);
        watch("First intro", 2);
        startLevel();
        tour.beginLeg("First level, from the first gem to the last");
        // Steers once a frame until the level stops running. The check that follows needs the
        // finished scene to be still on show, so it runs in the same frame.
        tour.waitUntil([this] { return !steer(); });
        tour.then([this] { wentAstray |= !shownScene<PlayScene>()->getBoard().isCleared(); });
        watch("First result screen", 5);
    }

    void buildEveryLevel()
    {
        for (int planet = 0; planet < AppConst::PLANET_COUNT; ++planet) {
            for (int level = 0; level < AppConst::PlanetStarMaxLevel().at(planet); ++level) {
                // Planet and level are captured by value, since the loops are long over when the
                // step runs. The wait after it lets one scene arrive before the next is asked for.
                // No leg is open here, so these frames are not counted.
                tour.then([=, this] { openLevel(planet, level); });
                tour.waitUntil(shownScene<PlayScene>);
            }
        }
    }

    void playBusiestLevel()
    {
        // Reads busiest when the step runs, by which time buildEveryLevel has filled it in.
        // Passing the values in at queueing time would open level 0 of planet 0. This build adds
        // one more sample to buildMs.
        tour.then([this] { openLevel(busiest.planet, busiest.level); });
        startLevel();
        pressBack();
        watch("Busiest level under the pause menu", 2);
        useButton(POPUP_KEY_PAUSE_BACK);
        watch("  and the quit dialog", 2);
        // Two dialogs are open by now: the first press closes the quit dialog, the second the
        // pause menu. The wait below then holds until play has resumed.
        pressBack();
        pressBack();

        tour.waitUntil([] { return shownScene<PlayScene>()->isRunning(); });
        tour.beginLeg("Busiest level, played");
        // Plays well until the elapsed time passes 10,000, or until the level ends sooner, in
        // which case the next step finishes at once and the check for a death shows it.
        tour.waitUntil([this] { return !steer() || shownScene<PlayScene>()->getElapsedTime() > 10'000; });
        // The counter lives in the stored lambda and keeps its value between frames. It is 1 at
        // the first call, so the first blind turn comes at 50.
        tour.waitUntil([frame = 0]() mutable { return !blunder(++frame); });
        tour.then([this] { wentAstray |= !shownScene<PlayScene>()->getBoard().isDead(); });
        watch("First death, and its dialog", 4);
    }

    // Steps of the tour

    template <class Scene = BaseScene>
    void settle()
    {
        // Waits for running animations too, so that the tap or key that follows does not land on a
        // scene still in motion. The typed check comes first and guards the call on the scene.
        tour.waitUntil([] { return shownScene<Scene>() && shownScene()->getAnimationStack() == 0; });
    }

    // Closes its leg with an empty name, so the frames spent on getting to the next sight count
    // nowhere.
    void watch(const char* name, double seconds)
    {
        tour.beginLeg(name);
        tour.wait(seconds);
        tour.beginLeg("");
    }

    void useControl(int key)
    {
        settle();
        // The node is looked up when the step runs, since the scene that holds it may not exist
        // while the tour is written down.
        tour.then([key] { tap(*shownScene()->getSurfaceNode(key)); });
    }

    void useButton(int key)
    {
        settle();
        tour.then([key] {
            // The cast is unchecked: a dialog must be open, and it must be a Panel.
            auto* dialog = static_cast<Panel*>(shownScene()->getSurfaceNode(SURFACE_MODAL_DIALOG));
            tap(*dialog->getInteractiveNode(key));
        });
    }

    void pressBack()
    {
        settle();
        tour.then([] { engine::input().dispatchKey(engine::KeyPhase::Released, engine::KeyCode::Back); });
    }

    void startLevel()
    {
        // A tap on the dialog itself dismisses the intro. The pilot is made anew for each level
        // played, from the scene shown at that moment.
        useControl(SURFACE_MODAL_DIALOG);
        tour.then([this] { pilot.emplace(*shownScene<PlayScene>(), 0); });
    }

    // What the steps do

    void openLevel(int planet, int level)
    {
        // The choice of level travels through SharedData, cleared first so that nothing from the
        // last level lingers. It has to be in place before navigateTo, whose callback creates the
        // scene.
        SharedData& parameters = *SharedData::instance();
        parameters.clear();
        parameters.insert(SharedData::PLAYMODE, static_cast<int>(PLAYMODE_LEVEL));
        parameters.insert(SharedData::CATEGORY, planet);
        parameters.insert(SharedData::INDEX, level);
        shownScene()->navigateTo([this] { return buildLevel(); });
    }

    PlayScene* buildLevel()
    {
        const double start = wallTime();
        PlayScene* scene = PlayScene::create();
        // Waits for the GL work that creation has issued, so that it counts towards the build
        // time.
        glFinish();
        buildMs.add(wallTime() - start);

        const PlayBoard& board = scene->getBoard();
        const std::size_t objects =
            board.getGems().size() + board.getBridges().size() + board.getCharacters().size();
        // Only a larger count takes over, so among equals the first level built stays. The initial
        // 0 gives way to the first level that has any object.
        if (objects > busiest.objects)
            busiest = {scene->getCategory(), scene->getLevelIndex(), objects};
        return scene;
    }

    /// These two tell whether the level is still running.
    bool steer()
    {
        // A play scene must be on show, as the pointer is not checked.
        if (!shownScene<PlayScene>()->isRunning())
            return false;
        pilot->steer();
        return true;
    }

    /// Turns a bridge now and then without looking, which ends at an enemy long before the last gem.
    static bool blunder(int frame)
    {
        // At 60 frames a second this is one turn in about 0.8 seconds.
        constexpr int FRAMES_PER_TURN = 50;
        const PlayScene& scene = *shownScene<PlayScene>();
        if (scene.isRunning() && frame % FRAMES_PER_TURN == 0)
            tap(*scene.getMarkedNode(HUD_ROTATE));
        return scene.isRunning();
    }

    // The queued steps hold a pointer to this object, so it must stay where it is until the tour
    // is over.
    Tour tour;
    std::optional<test::Pilot> pilot;
    std::string renderer;
    // Set by either played level and never reset, so one wrong ending is enough for the notice.
    bool wentAstray = false;
    double launchMs = 0;
    Samples buildMs;
    LevelSize busiest;
};

} // namespace

int main(int argc, char** argv)
{
    // Declared first and so destroyed last: the folder outlives the game and the report.
    const test::TempFolder home;
    // Redirects the save and cache folders before the game looks for them. This keeps the player's
    // own files out of the run and gives it an empty cache.
    for (const char* variable : {"XDG_DATA_HOME", "XDG_CACHE_HOME"})
        setenv(variable, home.path().c_str(), true);
    // Has to match the folderName given below, or the prepared save would not be found.
    std::filesystem::create_directory(home.path() / "korvanthine");
    test::writeFile(home.path() / "korvanthine/LocalData.xml", test::Progress().totalStars(300).file());

    Report report("The game in a window of 1334 x 750");
    // Without an argument the count begins here, and the launch figure leaves out what came before
    // main.
    TouredGame game(argc > 1 ? std::stoll(argv[1]) : plib::now());
    plugin::setPeer(std::make_shared<plugin::DesktopPeer>());
    const int status =
        engine::runOnDesktop(game, {.title = "Korvanthine",
                                    .folderName = "korvanthine",
                                    .windowSize = {GameApp::DESIGN_WIDTH, GameApp::DESIGN_HEIGHT}});
    // Lets pending file work finish while the temporary folder still exists.
    sxlib::IoHandle::instance().waitUntilIdle();
    if (status == EXIT_SUCCESS)
        game.print(report);
    else
        report.line("  No window could be opened.");
    // Tells only whether the game ran; a missed limit does not change it.
    return status;
}
