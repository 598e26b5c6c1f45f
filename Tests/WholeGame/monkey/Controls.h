#pragma once

#include "LibSxkit/InteractiveNode.h"

#include <vector>

namespace test {

/// The buttons and check boxes of the current scene's top surface level that are touchable and have
/// their middle on the screen, whether or not an animation keeps touches away just now.
std::vector<InteractiveNode*> liveControls();

} // namespace test
