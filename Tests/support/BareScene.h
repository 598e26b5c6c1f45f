#pragma once

#include "LibSxkit/BaseScene.h"

namespace test {

/// A scene with one open surface level and nothing else.
class BareScene : public BaseScene {
public:
    static BareScene* create() { return inline_create(new BareScene); }

    bool init() override
    {
        if (!BaseScene::init())
            return false;
        pushSurface();
        return true;
    }
};

} // namespace test
