/*
 * Carries the game from frame to frame. A requested scene waits in `next` until a swap point at
 * the start or end of a step, so a scene can ask for its successor in the middle of its own steps.
 */
#include "engine/app/Director.h"

#include "engine/app/MainThread.h"
#include "engine/core/Error.h"
#include "engine/scene/FrameSteps.h"

#include <algorithm>

namespace engine {

Director::Director(PixelSize screen) : screen(screen), visible(screen.toSize()) {}

void Director::setDesignWidth(float points)
{
    const Size pixels = screen.toSize();
    // On a screen of 960 by 640 pixels, 480 points of width give 480 * 640 / 960 = 320 of height.
    visible = {points, points * pixels.height / pixels.width};
}

void Director::runScene(Scene* scene)
{
    if (!scene)
        throw Error("Director::runScene() the scene is null.");
    next = scene;
}

void Director::step(float seconds)
{
    if (paused)
        return;
    showNextScene();
    if (running)
        FrameSteps::run(*running, std::clamp(seconds, 0.0f, MAX_FRAME_TIME));
    runMainThreadFunctions();
    showNextScene();
    drainReleasePool();
}

void Director::showNextScene()
{
    if (Ref<Scene> scene = std::move(next); scene && scene != running)
        replaceRunningScene(std::move(scene));
}

void Director::closeScenes()
{
    // A scene still pending becomes the running one first, so that it too is dismissed.
    showNextScene();
    replaceRunningScene(nullptr);
}

void Director::replaceRunningScene(Ref<Scene> scene)
{
    // `old` holds its reference to the end of the function, which keeps the scene alive through
    // `dismiss`.
    const Ref<Scene> old = std::exchange(running, std::move(scene));
    if (running)
        running->isRunningRoot = true;
    if (old) {
        old->isRunningRoot = false;
        old->dismiss();
    }
}

} // namespace engine
