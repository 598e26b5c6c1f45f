#pragma once

#include "support/player/Situation.h"

#include <map>

namespace test::player {

/// All that the player learns of the board comes through here: what the screen shows, and what a
/// person keeps in mind of it. The enemies' plans and a faded phantom's place are never read.
class Eyes {
public:
    /// A phantom that has faded is kept in mind for `memorySeconds`.
    Eyes(const Track& track, int memorySeconds)
        : track(track), memoryFrames(memorySeconds * FRAMES_PER_SECOND)
    {
    }

    /// Takes in one frame.
    void watch(const PlayBoard& board);

    Situation describe(const PlayBoard& board) const;
    std::vector<Star> findStars(const PlayBoard& board) const;

private:
    /// Where a phantom should be by now, if it has run on since it was last seen.
    struct Phantom {
        Figure figure;
        int framesUnseen = 0;
    };

    Figure see(const PlayBoard& board, const CharacterObject& character) const;
    void watchPhantom(const PlayBoard& board, const CharacterObject& phantom);
    void describeBridges(const PlayBoard& board, Situation& situation) const;

    const Track& track;
    int memoryFrames = 0;
    std::map<int, Phantom> phantoms; ///< by id
    std::array<int, Track::MAX_BRIDGES> framesFrozen{};
};

} // namespace test::player
