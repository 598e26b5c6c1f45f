#pragma once

#include "Game/framework/Placement.h"
#include "LibSxkit/Button.h"
#include "LibSxkit/Panel.h"
#include "engine/scene/Sprite.h"

#include <string>

/// What the builders of `Popup` share, with each other and with the scenes.
namespace popup {

/// The two frames of a control, "<name>_on.png" and "<name>_off.png".
engine::Sprite* createOnImage(const std::string& name);
engine::Sprite* createOffImage(const std::string& name);
/// A button that shows the first of them while it is pressed.
sxlib::Button* createButton(engine::Size size, const std::string& name);
/// The same with the frame `icon` on it.
sxlib::Button* createIconButton(engine::Size size, const std::string& name, const char* icon);
/// The large button for what the player will most likely do next.
sxlib::Button* createActionButton(const char* icon);

/// Registers a control both for touches and for lookup.
void addControl(Panel* root, int key, InteractiveNode* control);

/// A panel that covers the screen, so that no touch gets past it, with a frame in its middle.
struct Dialog {
    explicit Dialog(const char* frameName);

    Panel* root = nullptr;
    engine::Sprite* frame = nullptr;
};

} // namespace popup
