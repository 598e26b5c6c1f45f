#pragma once

#include "Game/framework/GameApp.h"
#include "Game/menus/LevelScene.h"
#include "Game/menus/MainScene.h"
#include "support/GameHarness.h"
#include "support/Progress.h"

#include <string>
#include <typeinfo>

class PlayScene;

namespace test {

/// A base of its own, because the application must outlive the harness.
struct OwnedApplication {
    GameApp application;
};

/// The real application with all its scenes, played by touches and the back key alone. Whatever does
/// not lead where it should throws, and says where the game is. A process keeps the language of its first
/// launch.
///
///     WholeGame game(Progress().totalStars(40).file());
///     PlayScene& play = game.enterLevel(1, 0);
class WholeGame : private OwnedApplication, public GameHarness {
public:
    /// Launches the game with `records` as the text of its records file; without, as a new player.
    /// No frame has run yet.
    explicit WholeGame(const std::string& records = {}, const EngineOptions& options = {});

    /// The newest scene if it is a `Scene`, or else null.
    template <class Scene>
    static Scene* scene()
    {
        return dynamic_cast<Scene*>(BaseScene::getCurrentScene());
    }

    /// Runs frames until a scene is shown and takes input: no animation or fade keeps it away.
    void settle();
    /// The same, until that scene is a `Scene`.
    template <class Scene>
    Scene& await(long long limitMilliseconds = 10'000)
    {
        awaitScene([] { return scene<Scene>() != nullptr; }, typeid(Scene).name(), limitMilliseconds);
        return *scene<Scene>();
    }

    // Single steps. Each settles afterwards.

    /// Taps what the scene has under a key of its top surface level.
    void useControl(int key);
    /// Taps the top dialog's button under a `PopupKey`.
    void useButton(int key);
    void goBack();
    /// Drags the carousel by one planet at a time until `planet` rests in its middle.
    void turnToPlanet(int planet);
    /// Taps the middle of the carousel, or a cell of the grid. A locked one does nothing.
    void tapPlanet();
    void tapLevel(int level);

    // Whole ways, from the launch or from anywhere in the lobby and the level choice. They close what
    // dialogs they meet with the back key. Beyond the lobby, the tutorial must be finished.

    MainScene& goToLobby();
    LevelScene& goToPlanets();
    LevelScene& goToGrid(int planet);
    /// Ends after the level's intro, where it waits for the tap that starts it.
    PlayScene& enterLevel(int planet, int level);

    /// What the scene has under a key of its top surface level.
    static InteractiveNode& control(int key);

private:
    void awaitScene(const std::function<bool()>& isWanted, const char* name, long long limitMilliseconds);
    void closeDialogs();
    /// The level choice, on the carousel or on a grid.
    LevelScene& reachLevelChoice();
};

} // namespace test
