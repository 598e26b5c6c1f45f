#pragma once

#include "LibSxkit/LibSxkit.h"
#include "engine/scene/Sprite.h"

#include <string_view>

// Placing a node and adding it to its parent in one step. Each gives the child back.

template <class Child>
Child* addAt(engine::Node* parent, Child* child, engine::Vec2 position)
{
    child->setPosition(position);
    parent->addChild(child);
    return child;
}

/// At the middle of the parent's box, moved by `offset`.
template <class Child>
Child* addAtCenter(engine::Node* parent, Child* child, engine::Vec2 offset = {})
{
    return addAt(parent, child, parent->getSize().center() + offset);
}

/// Against the parent's edges that `dock` names, moved by `offset`.
template <class Child>
Child* addDocked(engine::Node* parent, Child* child, sxlib::DockingAxis dock, engine::Vec2 offset = {})
{
    return addAt(parent, child, sxlib::getRelativePos(parent, child, dock, offset));
}

// The same for a new sprite of a loaded sheet's frame.

inline engine::Sprite* addSprite(engine::Node* parent, std::string_view frameName, engine::Vec2 position = {})
{
    return addAt(parent, engine::Sprite::createFromFrame(frameName), position);
}

inline engine::Sprite* addSpriteAtCenter(engine::Node* parent, std::string_view frameName,
                                         engine::Vec2 offset = {})
{
    return addAtCenter(parent, engine::Sprite::createFromFrame(frameName), offset);
}
