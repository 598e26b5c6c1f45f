/*
 * Builds menus as panels of buttons and check boxes: a star counter strip, columns that stack
 * upwards, and a framed pause menu. The Popup builders choose the pictures and the order, while
 * the local helpers make and place the controls. Buttons and check boxes go through addControl,
 * which registers them with their panel under a key. Showing the finished panel is left to the
 * caller.
 */
#include "Game/framework/Popup.h"

#include "Game/framework/Helper.h"
#include "Game/framework/PopupParts.h"
#include "LibSxkit/CheckBox.h"
#include "engine/app/Director.h"
#include "plib/Format.h"

using engine::Size;
using engine::Sprite;
using sxlib::DockingAxis;
using namespace popup;

namespace {

constexpr Size COLUMN_ITEM{159, 159};
constexpr Size PAUSE_ITEM{159, 119};

constexpr float TOP_MENU_HEIGHT = 80;
/// The room that the star counter takes, whatever the size of its picture.
constexpr Size COUNTER_BOX{200, 86};
constexpr int COUNT_TAG = 1300000;

// The slash becomes a child of the icon passed in, and that same icon comes back. Pass a fresh
// sprite, since one shared with the plain look would show the slash there too.
Sprite* slashed(Sprite* icon)
{
    addSpriteAtCenter(icon, "menu_unchecked.png");
    return icon;
}

/// A check box with a pressed look, whose icon is slashed while it is unchecked.
sxlib::CheckBox* createSoundSwitch(Size size, const std::string& name)
{
    return sxlib::CheckBox::create(size, createOnImage(name), createOffImage(name),
                                   slashed(createOnImage(name)), slashed(createOffImage(name)));
}

/// A check box that is simply on or off.
sxlib::CheckBox* createPlainSwitch(const std::string& name)
{
    return sxlib::CheckBox::create(false, COLUMN_ITEM, createOnImage(name), createOffImage(name));
}

sxlib::Button* createResumeButton()
{
    Sprite* pressed = createOnImage("menu_expand");
    Sprite* normal = createOffImage("menu_expand");
    for (Sprite* arrow : {pressed, normal})
        arrow->setRotation(-90);
    return sxlib::Button::create(PAUSE_ITEM, pressed, normal);
}

/// Stacks the items from the bottom up, under the keys from `POPUP_KEY_ITEM`.
Panel* createColumn(std::initializer_list<InteractiveNode*> items)
{
    // An item's place in the list sets both its height and its key. Four items give a panel of 159
    // by 636 with centres at y = 79.5, 238.5, 397.5 and 556.5, so inserting one shifts the keys of
    // those above it.
    auto* root = Panel::create({COLUMN_ITEM.width, COLUMN_ITEM.height * static_cast<float>(items.size())});
    engine::Vec2 position = COLUMN_ITEM.center();
    int key = POPUP_KEY_ITEM;
    for (InteractiveNode* item : items) {
        addControl(root, key++, addAt(root, item, position));
        position.y += COLUMN_ITEM.height;
    }
    return root;
}

Panel* createExpandedMenu(const std::string& lowestButton)
{
    // Music has the key POPUP_KEY_ITEM + 2 here, but POPUP_KEY_ITEM itself in the left menu.
    return createColumn({createButton(COLUMN_ITEM, lowestButton), createButton(COLUMN_ITEM, "menu_help"),
                         createPlainSwitch("menu_music"), createPlainSwitch("menu_sound")});
}

} // namespace

Panel* Popup::createTopMenu0(int stars)
{
    auto* root = Panel::create({engine::visibleSize().width, TOP_MENU_HEIGHT});
    auto* box = addSprite(
        root, "ui_textbox0.png",
        sxlib::getRelativePos(root->getSize(), COUNTER_BOX, DockingAxis::Left | DockingAxis::Top, {30, 0}));

    auto* icon = Sprite::createFromFrame("item_star.png");
    addAt(box, icon,
          sxlib::getRelativePos(COUNTER_BOX, icon->getSize(), DockingAxis::Left | DockingAxis::VCenter,
                                {-36, 2}));

    auto* count = addAtCenter(box, Helper::createFromImageFont(FONT_LEVEL_DIGIT, plib::make_str(stars)));
    count->setScale(0.7f);
    count->setTag(COUNT_TAG);
    return root;
}

Panel* Popup::createLeftMenu()
{
    return createColumn(
        {createSoundSwitch(COLUMN_ITEM, "menu_music"), createSoundSwitch(COLUMN_ITEM, "menu_sound")});
}

Panel* Popup::createExpandedMenu0()
{
    return createExpandedMenu("menu_option");
}

Panel* Popup::createExpandedMenu1()
{
    return createExpandedMenu("menu_back");
}

Panel* Popup::createPauseMenu()
{
    auto* frame = Sprite::createFromFrame("menu_frame.png");
    auto* root = Panel::create(frame->getSize());
    // Half a frame width left of 0 puts the right edge of the centred panel at x = 0, so the menu
    // starts just outside the screen.
    root->setPosition(-frame->getSize().width / 2, engine::visibleSize().height / 2);
    addAtCenter(root, frame);

    const auto addItem = [&](float row, int key, InteractiveNode* item) {
        // The control hangs on the frame but is registered with the root. Rows count from the
        // frame's middle: 2 to -2 give offsets of 238, 119, 0, -119 and -238.
        addControl(root, key, addAtCenter(frame, item, {0, row * PAUSE_ITEM.height}));
    };
    addItem(2, POPUP_KEY_PRIMARY, createResumeButton());
    addItem(1, POPUP_KEY_PAUSE_SOUND, createSoundSwitch(PAUSE_ITEM, "menu_sound"));
    addItem(0, POPUP_KEY_PAUSE_MUSIC, createSoundSwitch(PAUSE_ITEM, "menu_music"));
    addItem(-1, POPUP_KEY_PAUSE_RESTART, createButton(PAUSE_ITEM, "menu_restart"));
    addItem(-2, POPUP_KEY_PAUSE_BACK, createButton(PAUSE_ITEM, "menu_back"));
    return root;
}
