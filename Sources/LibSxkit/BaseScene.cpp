/*
 * Carries a scene through its life: it sets up input and tasks, becomes the current scene, and
 * hands over to a successor behind a loading screen. What must outlast a single scene, such as the
 * name of the music, is kept in `BaseSceneSharedData`. Dependent tasks live in the scene's own
 * scheduler, which is updated in the late step and closed when the scene is removed.
 */
#include "LibSxkit/BaseScene.h"

#include "LibSxkit/BaseSceneSharedData.h"
#include "LibSxkit/LibSxkit.h"
#include "engine/app/Director.h"
#include "engine/audio/Audio.h"
#include "engine/log/Log.h"

namespace act = engine::act;
using sxlib::DockingAxis;

namespace {

/// Long enough for the loading screen to be drawn before the next scene is built.
constexpr float NAVIGATION_DELAY = 0.1f;

constexpr int LOADING_Z = 10000;
constexpr int LOADING_FONT_SIZE = 96;
constexpr engine::Vec2 LOADING_TEXT_OFFSET{-50, 50};

} // namespace

bool BaseScene::init()
{
    if (!Layer::init())
        return false;
    BaseSceneSharedData::instance().currentScene = this;

    engine::Input& input = engine::input();
    // Drops the listeners of the scene before. It has to happen before this scene adds its own,
    // which would otherwise go as well.
    input.removeAllListeners();
    initTouch(input);
    initKeyboard(input);
    scheduleLateStep([this](float seconds) { updateDependentTask(seconds); });
    return true;
}

BaseScene::~BaseScene()
{
    // A scene that goes without a successor goes with the engine, and so does its music.
    BaseSceneSharedData& shared = BaseSceneSharedData::instance();
    // When one scene follows another, the new one has already registered itself in `init()`, and
    // the old one must leave the shared data alone.
    if (shared.currentScene == this)
        shared = {};
}

void BaseScene::onRemoved()
{
    // A task on the scene itself would keep it alive for ever.
    scheduler.close();
}

BaseScene* BaseScene::getCurrentScene()
{
    return BaseSceneSharedData::instance().currentScene;
}

engine::Size BaseScene::getVisibleSize()
{
    return engine::visibleSize();
}

const BaseScene::SheetList& BaseScene::getSheetList() const
{
    // Static because it is returned by reference and has to outlive the call.
    static const SheetList none;
    return none;
}

engine::Node* BaseScene::addLoadingCover()
{
    const engine::Size screen = getVisibleSize();
    auto* layer = engine::Layer::create();
    addChild(layer, LOADING_Z);

    auto* cover = sxlib::createRectangle(screen, engine::BLACK, engine::OPAQUE);
    cover->setPosition(screen.center());
    layer->addChild(cover);
    return cover;
}

void BaseScene::initLoadingScreen()
{
    // `addLoadingCover()` returns the black rectangle, so its parent is the layer on which the
    // label has to go.
    Node* layer = addLoadingCover()->getParent();

    auto* label = sxlib::createTextLabel("Now Loading...", LOADING_FONT_SIZE, engine::WHITE);
    label->setPosition(
        sxlib::getRelativePos(layer, label, DockingAxis::Right | DockingAxis::Bottom, LOADING_TEXT_OFFSET));
    layer->addChild(label);
}

bool BaseScene::hasNothingLeftToMove() const
{
    // Tasks without an end are left out, or a scene that runs one would never count as at rest.
    return !worksInBackground() && !navigating && !scheduler.hasTaskThatEnds() && isSettled();
}

void BaseScene::invokeActivation(bool active)
{
    engine::log("BaseScene::invokeActivation() %d", active);
    activated = active;
    // The hooks already see the new value of `activated`, but the game clock is switched only
    // after them: it is not resumed until `onActivated()` returns, and not stopped until
    // `onInactivated()` does.
    if (active) {
        onActivated();
        sxlib::GameClock::resume();
    } else {
        onInactivated();
        sxlib::GameClock::stop();
    }
}

void BaseScene::invokeFocus(bool focused)
{
    engine::log("BaseScene::invokeFocus() %d", focused);
    if (focused)
        onFocusGained();
    else
        onFocusLost();
}

void BaseScene::show(BaseScene* scene)
{
    auto* root = engine::Scene::create();
    root->addChild(scene);
    engine::director().runScene(root);
}

void BaseScene::navigateTo(const Factory& factory)
{
    // Sets the flag and tests its old value in one step, so that a second tap during the delay
    // does not build a second scene.
    if (std::exchange(navigating, true))
        return;
    // The nodes stay registered, so that a touch in progress still gets its end.
    sfstack.clear();
    // The action keeps its own copy of the factory, since the caller's may be gone when the delay
    // ends. The next scene is built only then, with the loading screen already in place.
    runAction(act::sequence({act::wait(NAVIGATION_DELAY), act::call([factory] { show(factory()); })}));
    initLoadingScreen();
}

void BaseScene::playBackgroundMusic(const char* fileName)
{
    std::string& playing = BaseSceneSharedData::instance().musicName;
    // The same piece plays on without a restart, even from one scene to the next, because the name
    // is shared between them. A null name goes past this check and just stops the music.
    if (fileName && !playing.empty() && playing == fileName)
        return;

    engine::audio().stopMusic();
    playing.clear();
    if (fileName) {
        engine::audio().playMusic(fileName, true);
        playing = fileName;
    }
}

void BaseScene::playSound(const char* fileName, bool loop)
{
    engine::audio().playEffect(fileName, loop);
}

void BaseScene::addMarkedNode(int key, engine::Node* node)
{
    // A key that is already taken throws rather than replacing the node that was registered first.
    if (!markedNodes.add(key, node))
        throw plib::error("BaseScene::addMarkedNode() Already key exists!");
}

void BaseScene::runDependentTask(engine::Node* node, long long duration,
                                 const DependentTask::Update& onUpdate, const DependentTask::Finish& onFinish)
{
    runDependentTask(DependentTask(node, duration, onUpdate, onFinish));
}

void BaseScene::runDependentTask(engine::Node* node, long long duration,
                                 const DependentTask::Finish& onFinish)
{
    runDependentTask(DependentTask(node, duration, onFinish));
}

void BaseScene::updateDependentTask(float /*seconds*/)
{
    // A callback may remove the scene.
    const engine::Ref<BaseScene> keepAlive(this);
    scheduler.update();
}
