/*
 * Shows a background picture with a title sprite that rests for two seconds, bounces and begins
 * again, for as long as the scene lasts. `init()` loads the sprite sheets before `initUI()`
 * creates the sprites, and stops early if the base scene cannot start.
 */
#include "Game/tools/TestScene.h"

#include "Game/framework/Motion.h"
#include "Game/framework/Placement.h"
#include "engine/graphics/ImageCache.h"
#include "engine/scene/Sprite.h"

namespace act = engine::act;

bool TestScene::init()
{
    if (!GameScene::init())
        return false;
    for (const char* sheet : getSheetList())
        engine::images().loadSheet(sheet);
    initUI();
    return true;
}

const BaseScene::SheetList& TestScene::getSheetList() const
{
    static const SheetList sheets{"sheet_intro.plist"};
    return sheets;
}

void TestScene::initUI()
{
    constexpr float REST_SECONDS = 2;
    engine::Node* layer = getLayer(LAYER_BACKGROUND);
    addAtCenter(layer, engine::Sprite::createFromFile("bg_intro.jpg"));
    addSpriteAtCenter(layer, "intro_title.png")
        ->runAction(motion::loop({act::wait(REST_SECONDS), motion::bounce()}));
}
