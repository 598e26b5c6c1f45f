#pragma once

#include "support/TestPlayer.h"

class PlayScene;

namespace test {

/// The test player at the two buttons of a real play scene, for one attempt.
class Pilot {
public:
    /// The scene must outlive the pilot.
    Pilot(const PlayScene& scene, unsigned attempt);

    /// To be called before each frame in which the level is running. Taps a button, if the player wants to.
    void steer();

private:
    const PlayScene& scene;
    TestPlayer player;
};

} // namespace test
