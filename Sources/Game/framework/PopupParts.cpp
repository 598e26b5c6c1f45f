/*
 * Makes the controls and dialog bases that menus are assembled from, deriving picture names from a
 * base name: "menu_back" gives "menu_back_on.png" for the pressed look and "menu_back_off.png" for
 * the normal one.
 */
#include "Game/framework/PopupParts.h"

#include "engine/app/Director.h"

using engine::Sprite;

namespace popup {

Sprite* createOnImage(const std::string& name)
{
    return Sprite::createFromFrame(name + "_on.png");
}

Sprite* createOffImage(const std::string& name)
{
    return Sprite::createFromFrame(name + "_off.png");
}

sxlib::Button* createButton(engine::Size size, const std::string& name)
{
    return sxlib::Button::create(size, createOnImage(name), createOffImage(name));
}

sxlib::Button* createIconButton(engine::Size size, const std::string& name, const char* icon)
{
    sxlib::Button* button = createButton(size, name);
    addSpriteAtCenter(button, icon);
    return button;
}

sxlib::Button* createActionButton(const char* icon)
{
    return createIconButton({180, 90}, "btn_action", icon);
}

void addControl(Panel* root, int key, InteractiveNode* control)
{
    root->addInteractiveNode(key, control);
    root->addMarkedNode(key, control);
}

// The frame is added to the root, so the root must exist first. Members are initialised in the
// order of their declaration, so keep root declared before frame.
Dialog::Dialog(const char* frameName)
    : root(Panel::create(engine::visibleSize())), frame(addSpriteAtCenter(root, frameName))
{
    root->setPosition(engine::visibleSize().center());
}

} // namespace popup
