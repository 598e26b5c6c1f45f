#pragma once

#include "Game/framework/PopupKey.h"
#include "LibSxkit/Panel.h"

/// What the record box of the clear dialog holds.
enum ClearKind : int {
    CLEAR_TUTORIAL = 0,   ///< Two lines of praise.
    CLEAR_NEW_RECORD = 1, ///< The places for the score, and the hidden new-record effect.
    CLEAR_PLAIN = 2,      ///< The places for the score.
};

/// Builds the game's menus and dialogs from the loaded sheets, fonts and texts. A builder only lays
/// out a new `Panel`: the caller shows it, finds its parts by their `PopupKey` and gives them their
/// actions. Buttons and check boxes are both interactive and marked nodes of the panel, except in
/// the level dialog. Check boxes start unchecked.
class Popup {
public:
    Popup() = delete;

    // Menus (PopupMenus.cpp)

    /// The bar with the total of stars. Nothing in it is touchable.
    static Panel* createTopMenu0(int stars);
    /// The lobby's column of sound switches: `POPUP_KEY_LEFT_*`.
    static Panel* createLeftMenu();
    /// Columns of options (0) or back (1), help, music and sound: `POPUP_KEY_ITEM` + 0 to 3.
    static Panel* createExpandedMenu0();
    static Panel* createExpandedMenu1();
    /// Lies just beyond the screen's left edge: `POPUP_KEY_PRIMARY` resumes, and `POPUP_KEY_PAUSE_*`.
    static Panel* createPauseMenu();

    // The dialogs before and after a level (PopupLevel.cpp). These and the alerts cover the screen.

    /// `level` counts from 0 and `stars` is a `StarRecord`. Its buttons are interactive but not marked:
    /// `POPUP_KEY_PRIMARY` closes, `POPUP_KEY_CONFIRM` plays, and `POPUP_KEY_LEVEL_*`.
    static Panel* createPlayDialog(int level, int stars, long long score);
    /// The stage for a result of a `ClearKind`; the scene brings in the stars and the score itself.
    /// `POPUP_KEY_PRIMARY` is OK. Marked only: the lit stars at `POPUP_KEY_SLOT`, still transparent,
    /// `POPUP_KEY_EFFECT` and the places `POPUP_KEY_CLEAR_*`.
    static Panel* createClearDialog(int stars, int kind, long long score);
    /// `POPUP_KEY_DEAD_*`, and star slots like the clear dialog's.
    static Panel* createDeadDialog(int);

    // Alerts (PopupAlerts.cpp). The text is not wrapped; `offset` moves it.

    static constexpr int ALERT_FONT_SIZE = 36;

    /// `POPUP_KEY_PRIMARY` is OK.
    static Panel* createAlertPopupSimple(const char* text, int fontSize = ALERT_FONT_SIZE,
                                         engine::Vec2 offset = {});
    /// `POPUP_KEY_CONFIRM` is yes and `POPUP_KEY_CANCEL` no.
    static Panel* createAlertPopupOkCancel(const char* text, int fontSize = ALERT_FONT_SIZE,
                                           engine::Vec2 offset = {});
    /// The one that asks whether to quit.
    static Panel* createQuitPopup();
};
