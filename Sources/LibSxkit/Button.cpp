/*
 * Turns the touch phases of an interactive node into a button's callbacks. Each phase goes through
 * `react`, which changes the state and the image before it calls out.
 */
#include "LibSxkit/Button.h"

#include "LibSxkit/Create.h"
#include "LibSxkit/LibSxkit.h"

using engine::Vec2;

namespace sxlib {

Button::Button(Node* pressedImage, Node* normalImage) : pressedImage(pressedImage), normalImage(normalImage)
{
}

Button* Button::create(engine::Size size, Node* pressedImage, Node* normalImage)
{
    Button* button =
        initOrThrow(new Button(pressedImage, normalImage), "Button::create() failed to initialize.");
    button->layOutImages(size, {pressedImage, normalImage});
    button->setPressed(false);
    return button;
}

Button* Button::create(Node* image)
{
    return create(image->getSize(), image, image);
}

Button* Button::create(engine::Size size)
{
    return create(createPlaceHolder(size));
}

bool Button::init()
{
    TouchHandler reactions;
    // The callback members are read when the touch happens, not here, so they can be set or
    // replaced after `create`.
    reactions.onBegan = [this](Node*, Vec2) { react(true, onPress); };
    reactions.onFinished = [this](Node*, Vec2) { react(false, onClick); };
    reactions.onCanceled = [this](Node*, Vec2) { react(false, onCancel); };
    return InteractiveNode::init(std::move(reactions), nullptr);
}

void Button::setPressed(bool on)
{
    pressed = on;
    showEither(pressed, pressedImage, normalImage);
}

void Button::react(bool nowPressed, const Callback& callback)
{
    // Done first, so that the callback already finds `isPressed()` at its new value: true in
    // `onPress`, false in `onClick` and `onCancel`.
    setPressed(nowPressed);
    notify(callback, this);
}

} // namespace sxlib
