/*
 * Turns the phases of a touch into one change from normal to pushed, passing each through react(),
 * which drops them while the button is pushed.
 */
#include "LibSxkit/PushButton.h"

#include "LibSxkit/Create.h"

using engine::Vec2;

namespace sxlib {

PushButton::PushButton(Node* pushedImage, Node* normalImage)
    : pushedImage(pushedImage), normalImage(normalImage)
{
}

PushButton* PushButton::create(bool pushOnPress, engine::Size size, Node* pushedImage, Node* normalImage)
{
    PushButton* button = initOrThrow(new PushButton(pushedImage, normalImage),
                                     "PushButton::create() failed to initialize.", pushOnPress);
    button->layOutImages(size, {pushedImage, normalImage});
    button->setChecked(false);
    return button;
}

bool PushButton::init(bool pushOnPress)
{
    TouchHandler reactions;
    reactions.onBegan = [this, pushOnPress](Node*, Vec2) { react(pushOnPress, onPress); };
    // With `pushOnPress` the end of the touch has no handler, so it stays unreported even if
    // onPress has already reset the button.
    if (!pushOnPress) {
        reactions.onFinished = [this](Node*, Vec2) { react(true, onPushed); };
        reactions.onCanceled = [this](Node*, Vec2) { react(false, onCancel); };
    }
    return init(std::move(reactions), nullptr);
}

void PushButton::setChecked(bool on)
{
    pushed = on;
    showEither(pushed, pushedImage, normalImage);
}

void PushButton::react(bool push, const Callback& callback)
{
    if (pushed)
        return;
    // The state changes before the callback runs, so that a callback can reset the button and have
    // that last.
    setChecked(push);
    notify(callback, this);
}

} // namespace sxlib
