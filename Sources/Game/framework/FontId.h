#pragma once

/// The ids of the game's image fonts in `sxlib::FontBank`. A glow font is drawn behind the font
/// whose id is one less.
enum FontId : int {
    FONT_PLAY_DIGIT = 1010,
    FONT_BUTTON = 1020,
    FONT_BUTTON_GLOW,
    FONT_PLANET = 1030,
    FONT_PLANET_GLOW,
    FONT_LEVEL_DIGIT = 1040,
    FONT_LEVEL_DIGIT_GLOW,
    FONT_TUTORIAL = 1100,
    FONT_TUTORIAL_GLOW,
    FONT_TUTORIAL_JA,
    FONT_TUTORIAL_JA_GLOW,
};
