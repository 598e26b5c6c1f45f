#pragma once

/// The cells of a board that fills the screen.
inline constexpr int BOARD_COLS = 17;
inline constexpr int BOARD_ROWS = 9;

// The kinds of thing that a board holds. Level files store these numbers, so they never change.

enum PathType : int {
    PATH_PLAIN = 1,
    PATH_BRIDGE = 2, ///< one of the two parallel edges with which a bridge starts
    PATH_WARP = 3,   ///< its free end leads to the free end of the other path with its warp id
};

enum CharacterType : int {
    CHAR_PLAYER = 256,
    CHAR_PLAYER_2 = 257,
    CHAR_PLAYER_3 = 258,
    CHAR_PLAYER_4 = 259,

    CHAR_WALKER = 512,
    CHAR_PHANTOM = 513,              ///< fades in near the player
    CHAR_LINE_ATTACKER = 514,        ///< strikes along its row or column
    CHAR_RADIUS_ATTACKER = 515,      ///< strikes around itself
    CHAR_RUNNER = 516,               ///< only walks, but fast
    CHAR_BRIDGE_TURNER = 517,        ///< turns the bridge that it stands on
    CHAR_TURNER = 518,               ///< turns about
    CHAR_DASHER = 519,               ///< turns about and dashes
    CHAR_TURNER_BRIDGE_TURNER = 520, ///< turns both bridges and itself
    CHAR_WARPER = 521,               ///< comes back behind the player
    CHAR_FREEZER = 522,              ///< freezes every bridge that it steps onto
    CHAR_DECEL_AURA = 523,           ///< slows a player nearby
    CHAR_CURSE_AURA = 524,           ///< curses a player nearby
};

/// Every item but the star is a rune, which gives the player the buff of the same name.
enum ItemType : int {
    ITEM_STAR = 1,
    ITEM_HASTE = 100,
    ITEM_INVISIBLE = 101,
    ITEM_INVINCIBLE = 102,
    ITEM_SHIELD = 103,
    ITEM_CANNON = 104,
    ITEM_MINE = 105,
    ITEM_MAGNET = 106,
};

/// A state that a character carries for a time.
enum BuffType : int {
    BUFF_HALT = 1,     ///< neither acts nor moves
    BUFF_BANISHED = 2, ///< out of play: halted, and harmless to touch
    BUFF_CHARGE = 3,   ///< acts, but does not move
    BUFF_DASH = 4,
    BUFF_HASTE = 5,
    BUFF_DECEL = 6,
    BUFF_SLOW = 7,
    BUFF_CURSE = 8,       ///< means nothing to the board; the play scene shows it
    BUFF_INVISIBLE = 9,   ///< hits are ignored
    BUFF_INVINCIBLE = 10, ///< hits are ignored, and enemies that touch are banished
    BUFF_SHIELD = 11,     ///< absorbs one hit
    BUFF_CANNON = 12,     ///< fires shots
    BUFF_MINE = 13,       ///< drops mines
    BUFF_MAGNET = 14,     ///< gems and items nearby fly to the player
};

enum MissileType : int { MISSILE_SHOT = 0, MISSILE_MINE = 1 };

enum FloatingObjectType : int { FLOATING_GEM = 0, FLOATING_ITEM = 1 };

constexpr PathType operator&(PathType a, PathType b)
{
    return PathType{int{a} & int{b}};
}

constexpr PathType operator|(PathType a, PathType b)
{
    return PathType{int{a} | int{b}};
}

constexpr CharacterType operator&(CharacterType a, CharacterType b)
{
    return CharacterType{int{a} & int{b}};
}

constexpr CharacterType operator|(CharacterType a, CharacterType b)
{
    return CharacterType{int{a} | int{b}};
}
