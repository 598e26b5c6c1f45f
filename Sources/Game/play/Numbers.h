#pragma once

#include "engine/scene/Node.h"

#include <string>

/// Makes `text`, in the level digits, the child of `holder` that has the tag. The label keeps its
/// text as its user data, and is built anew only when that changes.
engine::Node* showNumber(engine::Node* holder, int tag, const std::string& text);

/// The same over `ms` of the current scene's time: the digits flicker, and settle from the left.
void __showAnimatedNumber(engine::Node* holder, int tag, long long ms, const std::string& text);
