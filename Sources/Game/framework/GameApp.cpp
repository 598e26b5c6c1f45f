/*
 * Starts the first scene and then decides when the game stands still. The events for background,
 * foreground and focus update two flags, and `holdWhenIdle` and `letGo` derive from them whether
 * to pause. While the scene still has work, `holdWhenIdle` queues itself again until the work is
 * done or the player is back. `held` makes pausing and resuming strictly alternate, so the scene
 * gets its activation calls in pairs.
 */
#include "Game/framework/GameApp.h"

#include "Game/framework/Scenes.h"
#include "LibSxkit/BaseScene.h"
#include "LibSxkit/LibSxkit.h"
#include "engine/app/Director.h"
#include "engine/app/MainThread.h"
#include "engine/audio/Audio.h"
#include "engine/core/Error.h"
#include "engine/log/Log.h"
#include "plib/Error.h"

#include <cstdlib>
#include <exception>
#include <utility>

namespace {

/// The game's and the engine's own errors have logged their message already; a library's has not.
void logUncaughtException()
{
    try {
        // Terminate can also be reached without an exception, and rethrowing a null pointer is not
        // allowed. Rethrowing is the way to get at the type.
        if (const std::exception_ptr uncaught = std::current_exception())
            std::rethrow_exception(uncaught);
    } catch (const std::exception& fault) {
        if (!dynamic_cast<const plib::error*>(&fault) && !dynamic_cast<const engine::Error*>(&fault))
            plib::error::print(fault.what());
    } catch (...) {
        plib::error::print("An exception of an unknown type.");
    }
}

} // namespace

GameApp::GameApp()
{
    __instance() = this;
}

GameApp::~GameApp()
{
    __instance() = nullptr;
}

GameApp*& GameApp::__instance()
{
    static GameApp* app = nullptr;
    return app;
}

engine::SurfaceFormat GameApp::getSurfaceFormat() const
{
    return {.redBits = 8, .greenBits = 8, .blueBits = 8, .alphaBits = 8, .depthBits = 24, .stencilBits = 8};
}

bool GameApp::onLaunch()
{
    // Set first, so that an exception from creating the first scene is reported too.
    std::set_terminate(__uncaught_exception_handler);
    engine::director().setDesignWidth(DESIGN_WIDTH);

    BaseScene::show(scenes::createInitScene());
    return true;
}

void GameApp::onStop()
{
    engine::log("GameApp::onStop()");
    // Must come before `holdWhenIdle`, which reads it both to see that nobody plays and to choose
    // the kind of work that counts.
    inBackground = true;
    engine::audio().pauseMusic();
    if (BaseScene::getCurrentScene()->worksInBackground())
        engine::log("GameApp::onStop() the scene works on in the background.");
    holdWhenIdle();
}

void GameApp::holdWhenIdle()
{
    if (held || (focused && !inBackground))
        return;
    BaseScene* scene = BaseScene::getCurrentScene();
    if (hasWorkNow(*scene)) {
        // One queued look is enough: losing the focus and then going to the background would
        // otherwise start two chains that both repeat themselves.
        if (!std::exchange(lookingAgain, true))
            engine::runOnMainThread([this] {
                // Cleared before the call, or the call could not queue the next look and the
                // waiting would end there.
                lookingAgain = false;
                holdWhenIdle();
            });
        return;
    }
    // From here on further calls return at the top, until `letGo` clears the flag.
    held = true;
    engine::director().pause();
    scene->invokeActivation(false);
}

bool GameApp::hasWorkNow(const BaseScene& scene) const
{
    // In the background only the scene's own work goes on; in sight, whatever is on its way to an end.
    return inBackground ? scene.worksInBackground() : !scene.hasNothingLeftToMove();
}

void GameApp::onStart()
{
    engine::log("GameApp::onStart()");
    inBackground = false;
    engine::audio().resumeMusic();
    // Back in sight but still without the focus, a scene with nothing left to move stays held.
    if (focused || hasWorkNow(*BaseScene::getCurrentScene()))
        letGo();
    // Returns at once if the window has the focus. Without it, a scene that was just let go
    // because something still moves has to be held again when that ends.
    holdWhenIdle();
}

void GameApp::onFocusChanged(bool now)
{
    engine::log("GameApp::onFocusChanged() %d", now);
    focused = now;
    // The scene hears of the focus before the game is held or let go.
    BaseScene::getCurrentScene()->invokeFocus(focused);
    if (!focused)
        holdWhenIdle();
    else if (!inBackground)
        letGo();
}

void GameApp::letGo()
{
    if (!std::exchange(held, false))
        return;
    // The reverse of the hold: the director runs again before the scene is told that it is active.
    engine::director().resume();
    BaseScene::getCurrentScene()->invokeActivation(true);
}

void __uncaught_exception_handler()
{
    logUncaughtException();
    sxlib::traceStack();
    // A terminate handler must not return.
    std::abort();
}
