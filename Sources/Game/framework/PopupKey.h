#pragma once

/// The keys by which a scene finds the parts of a dialog from `Popup`.
enum PopupKey : int {
    POPUP_KEY_PRIMARY = 1220000, ///< The single or default button: close, OK, resume.
    POPUP_KEY_CONFIRM = 1220001, ///< Play, yes.
    POPUP_KEY_CANCEL = 1220002,  ///< No.
    POPUP_KEY_ITEM = 1300000,    ///< Plus n: the n-th menu item or side button.
    POPUP_KEY_SLOT = 1310000,    ///< Plus n: the lit star of slot n.
    POPUP_KEY_EFFECT = 1320000,  ///< The new-record effect.
    POPUP_KEY_PLACE = 1330000,   ///< Plus n: an empty node for the scene to fill.

    POPUP_KEY_LEFT_MUSIC = POPUP_KEY_ITEM,
    POPUP_KEY_LEFT_SOUND,

    POPUP_KEY_PAUSE_BACK = POPUP_KEY_ITEM,
    POPUP_KEY_PAUSE_RESTART,
    POPUP_KEY_PAUSE_MUSIC,
    POPUP_KEY_PAUSE_SOUND,

    POPUP_KEY_LEVEL_LEADERBOARD = POPUP_KEY_ITEM,
    POPUP_KEY_LEVEL_SKIP = POPUP_KEY_SLOT,

    POPUP_KEY_DEAD_QUIT = POPUP_KEY_ITEM,
    POPUP_KEY_DEAD_RETRY,

    POPUP_KEY_CLEAR_CAPTION = POPUP_KEY_PLACE,
    POPUP_KEY_CLEAR_SCORE,
    POPUP_KEY_CLEAR_TIME,
};

/// The tags of a scene's three full-screen layers.
enum LayerTag : int {
    LAYER_BACKGROUND = 1210000,
    LAYER_INTERFACE = 1210001, ///< HUD, menus and buttons.
    LAYER_DIALOG = 1210002,    ///< Dim rectangles, dialogs and overlays.
};

/// The z orders of those layers.
enum LayerOrder : int {
    Z_BACKGROUND = 100,
    Z_INTERFACE = 200,
    Z_DIALOG = 300,
};

/// The keys under which a scene registers a menu or a dialog on its surface stack.
enum SurfaceId : int {
    SURFACE_MENU = 1220004,         ///< The lobby's options.
    SURFACE_TOP_MENU = 1220005,     ///< The star counter of the level choice.
    SURFACE_MODAL_DIALOG = 1230000, ///< Plus the number of dialogs below it.
};
