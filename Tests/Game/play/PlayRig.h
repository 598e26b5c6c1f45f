#pragma once

#include "Game/framework/LocalData.h"
#include "Game/framework/PopupKey.h"
#include "Game/play/PlayScene.h"
#include "support/GameHarness.h"

#include <gmock/gmock.h>

#include <string>
#include <string_view>

namespace test {

/// One loop through both sides of a bridge, with three stars: it clears itself in about four seconds.
inline constexpr std::string_view EASY_LEVEL = R"(
    .   +-P>+-*-+   +-*-+
        |         =     |
    .   +---+-*-+   +---+)";

/// A walker meets the player within a second.
inline constexpr std::string_view DEADLY_LEVEL = R"(
    .   +-P>+---+   +<W-+
        |         =     |
    .   +---+---+   +---+)";

/// Two loops, of which the player never leaves the first unless the bridge is turned.
inline constexpr std::string_view ENDLESS_LEVEL = R"(
    .   +-P>+---+---+   +---+
        |             H     |
    .   +---+---+---+   +---+)";

/// Plays the real scene by touches, on levels that the test draws. The menus are empty scenes that
/// only note that they were reached.
class PlayRig : public testing::Test {
protected:
    static constexpr engine::Vec2 REVERSE_BUTTON{100, 100};
    static constexpr engine::Vec2 ROTATE_BUTTON{1234, 100};
    static constexpr engine::Vec2 PAUSE_BUTTON{40, 710};
    static constexpr engine::Vec2 MIDDLE{667, 375};
    /// Enough for a dialog to come or go, and for the change of scene that may follow.
    static constexpr long long SETTLE_MS = 350;
    static constexpr long long LEAVE_MS = 700;

    explicit PlayRig(const EngineOptions& options = {});

    /// Shows a level's scene at the beginning of its intro.
    void open(std::string_view drawing, int planet = 0, int level = 0);
    /// The same for a tutorial map: the game's own, unless there is a drawing.
    void openTutorial(int map, std::string_view drawing = {});
    /// Waits for the intro to end, and taps.
    void start();
    void play(std::string_view drawing, int planet = 0, int level = 0);
    void runToClear();
    void runToDeath();
    void openPauseMenu();
    /// Taps a dialog's button, and lets the time pass.
    void press(int key, long long ms = SETTLE_MS);

    /// The play scene that is showing; throws if another is.
    static PlayScene& scene();
    /// "play", "levels" or "credits".
    static std::string place();
    static const PlayBoard& board() { return scene().getBoard(); }
    /// For states that no level which the scene can draw leads to.
    static PlayBoard& riggedBoard() { return const_cast<PlayBoard&>(board()); }
    static LocalData& records() { return *LocalData::instance(); }

    static engine::Node& layer(int tag) { return *scene().findChild(tag); }
    static engine::Node& nodeOf(const CharacterObject& character);
    /// How many sprites whose names begin so are showing in the scene.
    static int shown(std::string_view namePrefix);
    /// The text of the number that is a child of `holder`; empty if there is none.
    static std::string numberIn(const engine::Node& holder);
    static std::string timeLabel() { return numberIn(layer(LAYER_INTERFACE)); }
    int heard(const std::string& sound) { return game.sounds().count(sound); }

    GameHarness game;

private:
    void writeLevel(const std::string& fileName, std::string_view drawing);
    void show(int playmode, int index);
};

} // namespace test
