#pragma once

// The numbers by which the play scene finds its nodes again.

/// The tags of the six layers that draw the board, from the back. The last three digits are the z order.
enum BoardLayer : int {
    LAYER_PATH = 120110,
    LAYER_BRIDGE = 120120,
    LAYER_ITEM = 120121,   ///< Gems and items.
    LAYER_EFFECT = 120122, ///< Effects that lie under the characters.
    LAYER_CHARACTER = 120130,
    LAYER_TOP = 120140, ///< Missiles, and effects that lie over the characters.
};

/// What the interface layer holds. The buttons and the hints are marked nodes, the rest are tags.
enum HudId : int {
    HUD_REVERSE = 101100,
    HUD_ROTATE = 101101,
    HUD_PAUSE = 101102,
    HUD_STAR_SLOTS = 101200,
    HUD_TIME = 101500,
    HUD_TUTORIAL_MESSAGE = 101600,
    HUD_REVERSE_HINT = 101601,
    HUD_ROTATE_HINT = 101602,
};

enum PlayTag : int {
    TAG_LOOK_OFF = 1300000, ///< A bridge's two looks.
    TAG_LOOK_ON = 1300001,
    TAG_SLOT_EMPTY = 1300000, ///< Plus n: the two looks of star slot n.
    TAG_SLOT_FILLED = 1310000,
    TAG_ATTACK_MARK = 1330000,
    TAG_INVINCIBLE = 1330010,
    TAG_SHIELD = 1330011,
    TAG_MAGNET = 1330014,
};
