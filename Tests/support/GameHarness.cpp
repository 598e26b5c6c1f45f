/*
 * Adds the game's own state to the engine harness: a recording peer takes the outgoing signals,
 * the game's singletons are filled on request, and the destructor unhooks the peer and clears
 * shared state that would otherwise reach the next test. The lookups walk the visible part of a
 * node tree through one template, which also finds the panels for the button search. File jobs run
 * on a worker, so whatever depends on their result waits for them first.
 */
#include "support/GameHarness.h"

#include "Game/framework/AppConf.h"
#include "Game/framework/Environment.h"
#include "Game/framework/Helper.h"
#include "Game/framework/LocalData.h"
#include "Game/framework/SharedData.h"
#include "Game/framework/TextData.h"
#include "LibSxkit/BaseScene.h"
#include "LibSxkit/FontBank.h"
#include "LibSxkit/IoHandle.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <filesystem>

namespace test {
namespace {

// Walks depth first, a node before its children. A hidden node ends the walk there, so its visible
// children are left out too. The ancestors of the starting node are not looked at.
template <class T>
void collectShown(const engine::Node& node, std::vector<const T*>& found)
{
    if (!node.isVisible())
        return;
    if (const auto* match = dynamic_cast<const T*>(&node))
        found.push_back(match);
    for (const auto& child : node.getChildren())
        collectShown(*child, found);
}

template <class T>
std::vector<const T*> shown(const engine::Node& root)
{
    std::vector<const T*> found;
    collectShown(root, found);
    return found;
}

void loadSheetsAndFonts()
{
    for (const auto& file : std::filesystem::directory_iterator(projectResources() + "/images"))
        if (file.path().extension() == ".plist")
            engine::images().loadSheet(file.path().filename().string());
    for (const int font :
         {FONT_TUTORIAL, FONT_TUTORIAL_JA, FONT_LEVEL_DIGIT, FONT_PLAY_DIGIT, FONT_PLANET, FONT_BUTTON})
        Helper::loadFont(font);
}

} // namespace

GameHarness::GameHarness(const EngineOptions& options) : EngineHarness(options)
{
    plugin::setPeer(recorder);
}

GameHarness::~GameHarness()
{
    // The temporary folder belongs to the base class and is removed after this body, so queued
    // jobs have to end first.
    waitForFiles();
    plugin::setPeer(nullptr);
    plugin::handler() = nullptr;
    plugin::pending_events().clear();
    SharedData::instance()->clear();
    sxlib::FontBank::instance().clear();
    sxlib::GameClock::reset();
}

void GameHarness::loadGame()
{
    BaseScene::initTimer();
    sxlib::IoHandle::instance().setResourcePath({"maps", "sounds", "images", "texts"});
    AppConf::instance()->load();
    LocalData::instance()->load();
    TextData::instance()->load(Environment::chooseLanguage(engine::Application::getCurrentLocale()).get());
    loadSheetsAndFonts();

    waitForFiles();
    step();
}

void GameHarness::waitForFiles()
{
    sxlib::IoHandle::instance().waitUntilIdle();
}

Records GameHarness::savedRecords() const
{
    // A write may still be queued, and reading at once could give the file's earlier state.
    waitForFiles();
    return Records::parse(readFile(writableFolder() + "LocalData.xml").c_str());
}

InteractiveNode* GameHarness::findButton(int key)
{
    auto panels = shown<Panel>(*engine::director().getRunningScene());
    // What is drawn later lies on top, so the reversed list starts with the topmost panel.
    std::ranges::reverse(panels);
    for (const Panel* panel : panels) {
        const auto& controls = panel->getInteractiveMap();
        // A hidden control does not end the search: a lower panel with the same key is tried next.
        if (controls.contains(key) && controls.at(key)->isVisible())
            return controls.at(key);
    }
    return nullptr;
}

void GameHarness::tapButton(int key)
{
    const InteractiveNode* button = findButton(key);
    if (!button)
        throw std::runtime_error("No panel shows a button under the key " + std::to_string(key));
    tap(*button);
}

std::vector<std::string> shownImages(const engine::Node& root)
{
    std::vector<std::string> names;
    for (const auto* sprite : shown<engine::Sprite>(root))
        if (!sprite->getSourceName().empty())
            names.push_back(sprite->getSourceName());
    return names;
}

std::vector<std::string> shownTexts(const engine::Node& root)
{
    std::vector<std::string> texts;
    for (const auto* label : shownLabels(root))
        texts.push_back(label->getText());
    return texts;
}

std::vector<const engine::Label*> shownLabels(const engine::Node& root)
{
    return shown<engine::Label>(root);
}

} // namespace test
