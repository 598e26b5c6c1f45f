/*
 * Keeps a checked state and shows one of four images for it, by state and by whether a finger is
 * down. `init` picks the touch handlers for one of two modes, toggling as a touch begins or as it
 * finishes. In both, `toggle` flips the state, and `react` updates the look before it calls out.
 */
#include "LibSxkit/CheckBox.h"

#include "LibSxkit/Create.h"

using engine::Size;
using engine::Vec2;

namespace sxlib {

CheckBox::CheckBox(Node* checkedPressedImage, Node* checkedImage, Node* uncheckedPressedImage,
                   Node* uncheckedImage)
    : checkedPressedImage(checkedPressedImage), checkedImage(checkedImage),
      uncheckedPressedImage(uncheckedPressedImage), uncheckedImage(uncheckedImage)
{
}

CheckBox* CheckBox::create(Size size, Node* checkedPressedImage, Node* checkedImage,
                           Node* uncheckedPressedImage, Node* uncheckedImage)
{
    return setUp(new CheckBox(checkedPressedImage, checkedImage, uncheckedPressedImage, uncheckedImage),
                 false, size);
}

CheckBox* CheckBox::create(bool toggleOnPress, Size size, Node* checkedImage, Node* uncheckedImage)
{
    // Each image fills both the pressed and the plain role, so the four pointers are set in this
    // kind of box too.
    return setUp(new CheckBox(checkedImage, checkedImage, uncheckedImage, uncheckedImage), toggleOnPress,
                 size);
}

CheckBox* CheckBox::setUp(CheckBox* fresh, bool toggleOnPress, Size size)
{
    CheckBox* box = initOrThrow(fresh, "CheckBox::create() failed to initialize.", toggleOnPress);
    box->layOutImages(
        size, {box->checkedPressedImage, box->checkedImage, box->uncheckedPressedImage, box->uncheckedImage});
    box->showLook(false);
    return box;
}

bool CheckBox::init(bool toggleOnPress)
{
    TouchHandler reactions;
    if (toggleOnPress) {
        // No handler is set for the finish or the cancel, so a touch that is taken away later
        // leaves the new state standing.
        reactions.onBegan = [this](Node*, Vec2) { toggle(onPress); };
    } else {
        reactions.onBegan = [this](Node*, Vec2) { react(true, onPress); };
        // For an unchecked box, the beginning shows `uncheckedPressedImage`; this then sets
        // `checked` to true, shows `checkedImage` and calls `onToggle`. A cancel instead goes back
        // to `uncheckedImage`.
        reactions.onFinished = [this](Node*, Vec2) { toggle(onToggle); };
        reactions.onCanceled = [this](Node*, Vec2) { react(false, onCancel); };
    }
    return init(std::move(reactions), nullptr);
}

void CheckBox::setChecked(bool on)
{
    checked = on;
    showEither(checked, checkedImage, uncheckedImage);
}

void CheckBox::showLook(bool pressed)
{
    // `showEither` is handed only one pair, so the other has to be hidden here. Hiding must come
    // first, as one node may belong to both pairs.
    for (Node* image : {checkedPressedImage, checkedImage, uncheckedPressedImage, uncheckedImage})
        image->setVisible(false);
    if (pressed)
        showEither(checked, checkedPressedImage, uncheckedPressedImage);
    else
        showEither(checked, checkedImage, uncheckedImage);
}

void CheckBox::toggle(const Callback& callback)
{
    // Flipped before `react`, so that both the look and the callback go by the new state.
    checked = !checked;
    react(false, callback);
}

void CheckBox::react(bool pressed, const Callback& callback)
{
    showLook(pressed);
    notify(callback, this);
}

} // namespace sxlib
