#pragma once

#include "engine/app/Application.h"

/// The application that the engine drives. At launch it runs the start-up scene, from which all else
/// follows; afterwards it only holds the game still while that is in the background.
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

private:
    void onStop();
    void onStart();
};

/// The process's terminate handler.
[[noreturn]] void __uncaught_exception_handler();
