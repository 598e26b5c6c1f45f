#pragma once

#include "LibSxkit/InteractiveNode.h"

namespace sxlib {

/// A button that shows its pressed image while a finger is on it. It is anchored at its centre, and its
/// images become its children.
class Button : public InteractiveNode {
public:
    using Callback = std::function<void(Button*)>;

    static Button* create(engine::Size size, engine::Node* pressedImage, engine::Node* normalImage);
    /// A button of the image's size that always looks the same.
    static Button* create(engine::Node* image);
    /// An invisible touch area.
    static Button* create(engine::Size size);
    bool init() override;

    bool isPressed() const { return pressed; }

    /// A touch began on the button.
    Callback onPress;
    /// It ended on the button.
    Callback onClick;
    /// It ended elsewhere, or was taken away.
    Callback onCancel;

protected:
    Button(engine::Node* pressedImage, engine::Node* normalImage);

private:
    void setPressed(bool on);
    void react(bool nowPressed, const Callback& callback);

    bool pressed = false;
    engine::Node* pressedImage = nullptr;
    engine::Node* normalImage = nullptr;
};

} // namespace sxlib
