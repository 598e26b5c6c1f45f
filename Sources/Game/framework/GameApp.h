#pragma once

#include "engine/app/Application.h"

class BaseScene;

/// The application that the engine drives. At launch it runs the start-up scene, from which all else
/// follows; afterwards it only holds the game still while nobody plays it, and tells the scene when
/// the window, still in sight, loses the focus or gets it back.
///
/// Held still, the game has no frames and its clock stands. In the background the music pauses at
/// once, and the game is held as soon as the current scene has no work there: the start-up scene
/// loads on until the lobby takes over, and the lobby is held. A window that has only lost the focus
/// plays its music on, and is held once its scene is at rest: a popup, a fade or a count goes on to
/// its end first, and what moves for ever stands still. The focus lets the game go at once.
class GameApp : public engine::Application {
public:
    /// The screen is always this wide, in points; its height follows from its aspect.
    static constexpr int DESIGN_WIDTH = 1334;
    static constexpr int DESIGN_HEIGHT = 750;

    GameApp();
    ~GameApp() override;
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    /// The one application, or null.
    static GameApp*& __instance();

    engine::SurfaceFormat getSurfaceFormat() const override;
    bool onLaunch() override;
    void onBackground() override { onStop(); }
    void onForeground() override { onStart(); }
    void onFocusChanged(bool focused) override;

private:
    void onStop();
    void onStart();
    /// Holds the game still now if nobody plays it and the current scene has no work now, or else
    /// looks again after the next frame.
    void holdWhenIdle();
    bool hasWorkNow(const BaseScene& scene) const;
    void letGo();

    bool inBackground = false;
    bool focused = true;
    /// Whether the director is paused and the current scene inactivated.
    bool held = false;
    bool lookingAgain = false;
};

/// The process's terminate handler.
[[noreturn]] void __uncaught_exception_handler();
