/*
 * Lays out message boxes with one or two answers. `createAlert` makes the frame and its text,
 * `addAnswer` puts a button on it and registers that under its key, and the builder returns the
 * root panel. The quit question is the two-answer box with its own text and font size.
 */
#include "Game/framework/Popup.h"

#include "Game/framework/Helper.h"
#include "Game/framework/PopupParts.h"

using sxlib::DockingAxis;
using namespace popup;

namespace {

constexpr engine::Vec2 MESSAGE_MARGIN{0, -80};
constexpr int QUIT_FONT_SIZE = 24;
// The buttons, from the middle of the frame.
constexpr float BUTTON_Y = -50;
constexpr float BUTTON_SPREAD = 110;

Dialog createAlert(const char* text, int fontSize, engine::Vec2 offset)
{
    const Dialog alert("dlg_frame_alert.png");
    // The caller's offset adds to the margin: {0, 10} on {0, -80} gives {0, -70}.
    addDocked(alert.frame, sxlib::createTextLabel(text, fontSize, engine::WHITE),
              DockingAxis::HCenter | DockingAxis::Top, MESSAGE_MARGIN + offset);
    return alert;
}

void addAnswer(const Dialog& alert, int key, const char* name, float x)
{
    auto* plate = addSpriteAtCenter(alert.frame, "btn_alert_frame.png", {x, BUTTON_Y});
    // The button takes the plate's size and sits on the plate, so it follows the plate's position.
    addControl(alert.root, key, addAtCenter(plate, createButton(plate->getSize(), name)));
}

} // namespace

Panel* Popup::createAlertPopupSimple(const char* text, int fontSize, engine::Vec2 offset)
{
    const Dialog alert = createAlert(text, fontSize, offset);
    addAnswer(alert, POPUP_KEY_PRIMARY, "btn_alert_yes", 0);
    return alert.root;
}

Panel* Popup::createAlertPopupOkCancel(const char* text, int fontSize, engine::Vec2 offset)
{
    const Dialog alert = createAlert(text, fontSize, offset);
    // The answers stand at -110 and 110, so their middles are 220 apart.
    addAnswer(alert, POPUP_KEY_CANCEL, "btn_alert_no", -BUTTON_SPREAD);
    addAnswer(alert, POPUP_KEY_CONFIRM, "btn_alert_yes", BUTTON_SPREAD);
    return alert.root;
}

Panel* Popup::createQuitPopup()
{
    return createAlertPopupOkCancel(Helper::getLocalizedText("quit_title"), QUIT_FONT_SIZE);
}
