#pragma once

#include "LibSxkit/BaseScene.h"

/// An empty scene to try things on.
class Stage : public BaseScene {
public:
    static Stage* create() { return inline_create(new Stage); }
};
