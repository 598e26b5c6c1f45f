/*
 * Routes touches and keys from the engine to the scene's surfaces and key handlers. `sfstack`
 * holds only keys, while `surfaceNodes` maps the keys of all levels to their nodes, so the two
 * have to change together. A beginning touch looks for a node on the top level and stores its key
 * in `touchedSurfaceKey`. The later phases go to the node under that key, wherever the finger is
 * by then, until an end, a cancel or the key's removal clears it.
 */
#include "LibSxkit/BaseScene.h"

#include "engine/log/Log.h"
#include "plib/Format.h"

#include <stdexcept>

using engine::KeyCode;
using engine::Touch;
using engine::Vec2;

void BaseScene::popSurface()
{
    requireSurface("popSurface");
    // This changes the map and the touched key but not the set being walked, so the loop stays
    // valid; the level itself goes last.
    for (const int key : sfstack.back())
        forgetSurfaceKey(key);
    sfstack.pop_back();
}

void BaseScene::addSurfaceNode(int key, InteractiveNode* node)
{
    requireSurface("addSurfaceNode");
    // A refused key leaves the map as it was and throws before the level is touched, so the two
    // stay in step.
    if (!surfaceNodes.emplace(key, node).second)
        throw plib::error("BaseScene::addSurfaceNode() key exists!");
    sfstack.back().insert(key);
}

void BaseScene::removeSurfaceNode(int key)
{
    requireSurface("removeSurfaceNode");
    forgetSurfaceKey(key);
    // Which level holds the key is not recorded, so each is asked; erasing an absent key does
    // nothing.
    for (Surface& level : sfstack)
        level.erase(key);
}

InteractiveNode* BaseScene::getSurfaceNode(int key) const
{
    requireSurface("getSurfaceNode");
    return sfstack.back().contains(key) ? surfaceNodes.at(key) : nullptr;
}

bool BaseScene::findSurfaceNode(Vec2 position,
                                const std::function<void(int, InteractiveNode*)>& onFound) const
{
    // Checked only when a touch begins: one already under way still gets its moves and its end
    // after the animation stack is raised.
    if (anistack > 0 || sfstack.empty())
        return false;
    for (const int key : sfstack.back()) {
        if (InteractiveNode* node = surfaceNodes.at(key); node->acceptsTouch(position)) {
            // The search ends right after this call, so the callback may close the level or remove
            // keys without upsetting the loop.
            onFound(key, node);
            return true;
        }
    }
    return false;
}

void BaseScene::popAnimationStack()
{
    if (anistack == 0)
        throw plib::error("BaseScene::popAnimationStack() anistack is zero.");
    --anistack;
}

void BaseScene::requireSurface(const char* operation) const
{
    if (sfstack.empty())
        throw plib::error(plib::make_str("BaseScene::%0() sfstack is empty!", operation));
}

void BaseScene::forgetSurfaceKey(int key)
{
    surfaceNodes.erase(key);
    // The next node under this key must not get the end of a touch that it never saw begin.
    if (touchedSurfaceKey == key)
        touchedSurfaceKey.reset();
}

void BaseScene::initTouch(engine::Input& input)
{
    engine::TouchListener listener;
    listener.onBegan = [this](const Touch& touch) {
        beginTouch(touch.location);
        return true;
    };
    listener.onMoved = [this](const Touch& touch) { moveTouch(touch.location); };
    listener.onEnded = [this](const Touch& touch) { endTouch(touch.location); };
    listener.onCancelled = [this](const Touch&) { cancelTouch(); };
    input.addTouchListener(*this, std::move(listener));
}

void BaseScene::beginTouch(Vec2 location)
{
    // Must come before the new location is stored, because the old node is told of the cancel at
    // the place where its own touch was last seen.
    cancelTouch();

    touchLocation = location;
    findSurfaceNode(location, [&](int key, InteractiveNode* node) {
        // Stored before the node is told, so that a callback which removes the node or closes its
        // level clears the key again.
        touchedSurfaceKey = key;
        node->invokeTouchBegan(location);
    });
}

void BaseScene::moveTouch(Vec2 location)
{
    touchLocation = location;
    continueTouch([&](InteractiveNode& node) { node.invokeTouchMoved(location); });
}

void BaseScene::endTouch(Vec2 location)
{
    continueTouch([&](InteractiveNode& node) {
        // Cleared before the callback runs, so that a touch begun or cancelled from inside it does
        // not end this one a second time.
        touchedSurfaceKey.reset();
        node.invokeTouchEnded(location);
    });
}

void BaseScene::cancelTouch()
{
    continueTouch([this](InteractiveNode& node) {
        touchedSurfaceKey.reset();
        node.invokeTouchCanceled(touchLocation);
    });
}

void BaseScene::continueTouch(const std::function<void(InteractiveNode&)>& deliver)
{
    if (!touchedSurfaceKey)
        return;
    try {
        // The lookup comes first, so the handlers above may clear the key and still use the node
        // they were given.
        deliver(*surfaceNodes.at(*touchedSurfaceKey));
    } catch (const std::out_of_range& error) {
        // A callback that misses a key costs the player this touch, not the game.
        engine::log("BaseScene::continueTouch() touch is dropped: %s", error.what());
        touchedSurfaceKey.reset();
    }
}

void BaseScene::initKeyboard(engine::Input& input)
{
    engine::KeyListener listener;
    listener.onPressed = [this](KeyCode key) {
        if (admitKey("onKeyPressed", key))
            onKeyPressed(key);
    };
    listener.onReleased = [this](KeyCode key) {
        if (admitKey("onKeyReleased", key))
            onKeyReleased(key);
    };
    input.addKeyListener(*this, std::move(listener));
}

bool BaseScene::admitKey(const char* event, KeyCode key) const
{
    // Logged before the decision, so withheld keys show up too. Press and release are judged
    // separately: if `anistack` goes from 0 to 1 between them, the scene gets the press but not
    // the release.
    engine::log("BaseScene::%s() key: %d, anistack: %d", event, static_cast<int>(key), anistack);
    return anistack == 0;
}
