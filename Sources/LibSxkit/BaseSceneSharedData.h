#pragma once

#include <string>

class BaseScene;

/// What outlasts a change of scene, apart from `sxlib::GameClock`. Main thread only.
struct BaseSceneSharedData {
    static BaseSceneSharedData& instance()
    {
        static BaseSceneSharedData data;
        return data;
    }

    /// The music that is playing; empty if there is none.
    std::string musicName;
    /// The scene that was initialised last, for as long as it lives.
    BaseScene* currentScene = nullptr;
};
