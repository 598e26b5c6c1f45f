#pragma once

#include "LibSxkit/InteractiveNode.h"

namespace sxlib {

/// A button that stays pushed, and ignores touches, until its owner resets it. It is anchored at its
/// centre, and its images become its children.
class PushButton : public InteractiveNode {
public:
    using Callback = std::function<void(PushButton*)>;

    /// With `pushOnPress` it is pushed as a touch begins, and calls only `onPress`.
    static PushButton* create(bool pushOnPress, engine::Size size, engine::Node* pushedImage,
                              engine::Node* normalImage);
    using InteractiveNode::init;
    bool init(bool pushOnPress);

    /// Pushes or resets the button, and calls nothing.
    void setChecked(bool on);

    /// A touch began on the button.
    Callback onPress;
    /// It ended on the button, which is now pushed.
    Callback onPushed;
    /// It ended elsewhere, or was taken away.
    Callback onCancel;

protected:
    PushButton(engine::Node* pushedImage, engine::Node* normalImage);

private:
    void react(bool push, const Callback& callback);

    bool pushed = false;
    engine::Node* pushedImage = nullptr;
    engine::Node* normalImage = nullptr;
};

} // namespace sxlib
