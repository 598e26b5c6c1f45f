#pragma once

#include "Game/board/PlayBoard.h"

#include <filesystem>
#include <span>
#include <string>

namespace levels {

constexpr int FRAMES_PER_SECOND = 60;

/// One level, from its drawing or from its baked file.
struct Level {
    /// A name other than "single_<planet>_<number>" counts as the first planet's.
    Level(const std::string& name, const std::string& text);
    /// Reads a drawing (".txt") or a level file. Throws if the file is missing or its drawing is bad.
    static Level read(const std::filesystem::path& file);

    /// The board as the start dialog leaves it, with the dice seeded and nobody listening.
    PlayBoard start(unsigned seed) const;
    float budgetSeconds() const;
    int countGems() const;
    int countBridges() const;
    /// Whether a path leaves at a side border.
    bool wraps() const;
    std::vector<CharacterInfo> enemies() const;

    std::string name;
    int planet = 0;
    /// The text of the level file.
    std::string text;
    MapData map;
};

/// Lets the frame with that number pass, on the clock and on the board.
void playFrame(PlayBoard& board, int frame);

/// The mean size of some levels.
struct Means {
    explicit Means(std::span<const Level> levels);

    float gems = 0;
    float bridges = 0;
    float enemies = 0;
};

} // namespace levels
