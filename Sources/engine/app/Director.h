#pragma once

#include "engine/scene/Scene.h"

namespace engine {

/// Decides what is shown and whether time passes: the running scene, the size of the screen in points,
/// the pause and the end of the application.
class Director {
public:
    /// The longest frame time, in seconds, that actions and steps are ever given, however long the
    /// frame really took.
    static constexpr float MAX_FRAME_TIME = 0.05f;

    explicit Director(PixelSize screen);

    /// Makes the screen so many points wide; its height in points follows from its aspect.
    void setDesignWidth(float points);
    Size getVisibleSize() const { return visible; }

    /// Shows `scene` from the end of this frame on (between frames: from the start of the next), in
    /// place of the running one, if any.
    void runScene(Scene* scene);
    /// Null before the first scene has begun to run.
    Scene* getRunningScene() const { return running; }

    /// While paused there are no frames: the picture stands still.
    void pause() { paused = true; }
    void resume() { paused = false; }
    bool isPaused() const { return paused; }

    /// Ends the application in order, after this frame.
    void quit() { quitting = true; }
    bool isQuitting() const { return quitting; }

    /// For the frame loop: runs one frame but for its drawing.
    void step(float seconds);
    /// Makes a pending change of scene now, as every frame does at its start and end.
    void showNextScene();
    /// For the engine's shutdown: lets go of the scenes.
    void closeScenes();

private:
    void replaceRunningScene(Ref<Scene> scene);

    PixelSize screen;
    Size visible;
    Ref<Scene> running;
    Ref<Scene> next;
    bool paused = false;
    bool quitting = false;
};

/// The running engine's director.
Director& director();

/// The size of the screen in points.
inline Size visibleSize()
{
    return director().getVisibleSize();
}

} // namespace engine
