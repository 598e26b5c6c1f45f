/*
 * Drives the play scene for the tests: a drawing is written as a level file into the writable
 * folder, the scene is opened through the values in SharedData, and then time and touches are fed
 * to it. What a test reads comes from the current scene at the moment of the call, so nothing here
 * goes stale when a retry or another level replaces it. The scenes that the game leaves for are
 * replaced by named, empty ones.
 */
#include "Game/play/PlayRig.h"

#include "Game/framework/Scenes.h"
#include "engine/files/Files.h"
#include "plib/Format.h"
#include "plib/Io.h"
#include "support/TestLevel.h"

#include <algorithm>

namespace {

struct Menu : BaseScene {
    explicit Menu(const char* name) : name(name) {}

    std::string name;
};

} // namespace

BaseScene* scenes::createLevelScene()
{
    return inline_create(new Menu("levels"));
}

BaseScene* scenes::createCreditScene()
{
    return inline_create(new Menu("credits"));
}

namespace test {

PlayRig::PlayRig(const EngineOptions& options) : game(options)
{
    game.loadGame();
    // The tests' levels come before the game's.
    auto folders = engine::files().getSearchPaths();
    // Put first, because the search takes the first folder that has the file.
    folders.insert(folders.begin(), game.writableFolder());
    engine::files().setSearchPaths(folders);
}

void PlayRig::writeLevel(const std::string& fileName, std::string_view drawing)
{
    plib::io::writeTextFile((game.writableFolder() + fileName).c_str(),
                            levelFromDrawing(drawing, {.top = 7}).c_str());
}

void PlayRig::show(int playmode, int index)
{
    // Both values have to be in place before the scene is created. The callers clear the older
    // ones first, so no earlier level shows through.
    SharedData::instance()->insert(SharedData::PLAYMODE, playmode);
    SharedData::instance()->insert(SharedData::INDEX, index);
    game.show(scenes::createPlayScene());
}

void PlayRig::open(std::string_view drawing, int planet, int level)
{
    writeLevel(plib::make_str("single_%0_%1.xml", planet, level), drawing);
    SharedData::instance()->clear();
    SharedData::instance()->insert(SharedData::CATEGORY, planet);
    show(PLAYMODE_LEVEL, level);
}

void PlayRig::openTutorial(int map, std::string_view drawing)
{
    if (!drawing.empty())
        writeLevel(plib::make_str("tutorial_%0.xml", map), drawing);
    SharedData::instance()->clear();
    show(PLAYMODE_TUTORIAL, map);
}

void PlayRig::start()
{
    // The one modal is the prompt that ends the intro. A failed ASSERT leaves this function but
    // not the test that called it.
    ASSERT_TRUE(game.runUntil([] { return scene().getModalCount() == 1; }));
    game.tap(MIDDLE);
}

void PlayRig::play(std::string_view drawing, int planet, int level)
{
    open(drawing, planet, level);
    start();
}

void PlayRig::runToClear()
{
    ASSERT_TRUE(game.runUntil([] { return board().isCleared(); }, 30'000));
}

void PlayRig::runToDeath()
{
    ASSERT_TRUE(game.runUntil([] { return board().isDead(); }));
}

void PlayRig::openPauseMenu()
{
    game.tap(PAUSE_BUTTON);
    game.run(SETTLE_MS);
}

void PlayRig::press(int key, long long ms)
{
    game.tapButton(key);
    game.run(ms);
}

PlayScene& PlayRig::scene()
{
    return dynamic_cast<PlayScene&>(*BaseScene::getCurrentScene());
}

std::string PlayRig::place()
{
    const auto* menu = dynamic_cast<Menu*>(BaseScene::getCurrentScene());
    return menu ? menu->name : "play";
}

engine::Node& PlayRig::nodeOf(const CharacterObject& character)
{
    // Relies on the layer holding its characters' nodes in the order of their ids; at() throws if
    // there is none.
    return *layer(LAYER_CHARACTER).getChildren().at(character.id);
}

int PlayRig::shown(std::string_view namePrefix)
{
    return static_cast<int>(std::ranges::count_if(
        shownImages(scene()), [&](const std::string& name) { return name.starts_with(namePrefix); }));
}

std::string PlayRig::numberIn(const engine::Node& holder)
{
    // The first child with user data wins, and that data must be a string.
    for (const engine::Node* child : holder.getChildren()) {
        if (child->hasUserData())
            return child->getUserData<std::string>();
    }
    return {};
}

} // namespace test
