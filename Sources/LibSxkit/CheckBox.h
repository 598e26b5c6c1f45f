#pragma once

#include "LibSxkit/InteractiveNode.h"

namespace sxlib {

/// A box that a tap toggles; it starts unchecked. It is anchored at its centre, and its images become
/// its children.
class CheckBox : public InteractiveNode {
public:
    using Callback = std::function<void(CheckBox*)>;

    /// A box with a pressed look for each state.
    static CheckBox* create(engine::Size size, engine::Node* checkedPressedImage, engine::Node* checkedImage,
                            engine::Node* uncheckedPressedImage, engine::Node* uncheckedImage);
    /// A box without one. With `toggleOnPress` it toggles as a touch begins, and calls only `onPress`.
    static CheckBox* create(bool toggleOnPress, engine::Size size, engine::Node* checkedImage,
                            engine::Node* uncheckedImage);
    using InteractiveNode::init;
    bool init(bool toggleOnPress);

    /// Calls nothing.
    void setChecked(bool on);
    bool isChecked() const { return checked; }

    /// A touch began on the box.
    Callback onPress;
    /// It ended on the box, which now has its new state.
    Callback onToggle;
    /// It ended elsewhere, or was taken away.
    Callback onCancel;

protected:
    CheckBox(engine::Node* checkedPressedImage, engine::Node* checkedImage,
             engine::Node* uncheckedPressedImage, engine::Node* uncheckedImage);

private:
    static CheckBox* setUp(CheckBox* fresh, bool toggleOnPress, engine::Size size);

    void showLook(bool pressed);
    void toggle(const Callback& callback);
    void react(bool pressed, const Callback& callback);

    bool checked = false;
    /// In a box without a pressed look, the pressed images are the plain ones.
    engine::Node* checkedPressedImage = nullptr;
    engine::Node* checkedImage = nullptr;
    engine::Node* uncheckedPressedImage = nullptr;
    engine::Node* uncheckedImage = nullptr;
};

} // namespace sxlib
