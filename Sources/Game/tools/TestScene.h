#pragma once

#include "Game/framework/GameScene.h"

/// The intro's sky and its pulsing title on their own, for trying out that art. No scene leads here.
class TestScene : public GameScene {
public:
    static TestScene* create() { return inline_create(new TestScene); }

    bool init() override;
    const SheetList& getSheetList() const override;

private:
    void initUI();
};
