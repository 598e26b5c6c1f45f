#pragma once

#include "LibSxkit/Create.h"
#include "LibSxkit/GameClock.h"
#include "LibSxkit/InteractiveNode.h"
#include "LibSxkit/MarkedNodes.h"
#include "LibSxkit/TaskScheduler.h"
#include "engine/input/Input.h"
#include "engine/scene/Layer.h"

#include <functional>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

/// The base of every scene of the game; it is shown as the only child of an engine scene. It runs timed
/// tasks, plays music and sounds, leads to the next scene, and routes input.
///
/// Touches go through a stack of surfaces. Each level is a set of keyed interactive nodes and only the
/// top one is live, so a dialog becomes modal by pushing a level of its own. All fingers share one
/// touch: the newest takes it over, and the first to lift ends it.
class BaseScene : public engine::Layer {
public:
    using Factory = std::function<BaseScene*()>;
    using SheetList = std::vector<const char*>;
    /// The keys of one level, in the order in which they are offered a touch.
    using Surface = std::set<int, std::greater<>>;

    /// Makes this the current scene and the only listener to input. A subclass calls it first.
    bool init() override;

    /// The scene whose `init` ran last; null if there is none or it is gone.
    static BaseScene* getCurrentScene();
    static engine::Size getVisibleSize();

    static void initTimer() { sxlib::GameClock::initTimer(); }
    static long long getGameTime() { return sxlib::GameClock::getGameTime(); }
    static long long getRealTime() { return sxlib::GameClock::getRealTime(); }

    // What scenes override

    /// Keys do not arrive while the animation stack is raised.
    virtual void onKeyPressed(engine::KeyCode /*key*/) {}
    virtual void onKeyReleased(engine::KeyCode /*key*/) {}
    /// Called before the game clock resumes, and before it stops.
    virtual void onActivated() {}
    virtual void onInactivated() {}
    /// The window has lost the focus, or has it back, and can still be seen: time and frames go on
    /// until nothing is left to move.
    virtual void onFocusLost() {}
    virtual void onFocusGained() {}
    /// Whether the scene's work goes on in the background, where a scene is otherwise held still.
    virtual bool worksInBackground() const { return false; }
    /// Whether nothing is left to move but what moves for ever: the scene has no work of its own, is
    /// not being left, and runs no task that ends and no action that ends, and none of its nodes has
    /// work left. A still picture of it would lose nothing but its manner.
    bool hasNothingLeftToMove() const;
    /// The file names of the sprite sheets that the scene needs.
    virtual const SheetList& getSheetList() const;
    /// Called as the scene is being left. By default it covers the scene with "Now Loading...".
    virtual void initLoadingScreen();

    // Coming and going

    /// Tells the scene that the game has come to the foreground or left it; the two must alternate.
    void invokeActivation(bool active);
    bool isActivated() const { return activated; }
    /// Tells the scene that its window has lost the focus or has it back, while it can still be seen.
    void invokeFocus(bool focused);
    /// Has the engine run `scene` in place of any other. One scene leads to the next by `navigateTo`.
    static void show(BaseScene* scene);
    /// Closes every surface level now, and a moment later shows the scene that `factory` makes. Only the
    /// first call counts.
    void navigateTo(const Factory& factory);
    bool isNavigating() const { return navigating; }
    /// The ground of a loading screen: a black rectangle, in a layer of its own above all others.
    engine::Node* addLoadingCover();

    // Sound

    /// Loops a piece of music, unless it is the one that is playing. Null stops the music.
    static void playBackgroundMusic(const char* fileName);
    static void playSound(const char* fileName, bool loop = false);

    // Marked nodes. They are neither retained nor added to the scene.

    /// Throws if the key is taken.
    void addMarkedNode(int key, engine::Node* node);
    /// Null if the key is unknown.
    engine::Node* getMarkedNode(int key) const { return markedNodes.find(key); }
    void removeMarkedNode(int key) { markedNodes.remove(key); }

    // Tasks. When the scene is replaced, they end without a callback.

    void runDependentTask(DependentTask task) { scheduler.run(std::move(task)); }
    void runDependentTask(engine::Node* node, long long duration, const DependentTask::Update& onUpdate,
                          const DependentTask::Finish& onFinish = {});
    void runDependentTask(engine::Node* node, long long duration, const DependentTask::Finish& onFinish);
    /// Runs on every frame, after the actions and the nodes' own steps.
    void updateDependentTask(float seconds);
    int getTaskCount() const { return scheduler.size(); }

    // Surfaces. Their nodes are neither retained nor added to the scene. Popping, adding, removing and
    // getting throw while no level is open.

    void pushSurface() { sfstack.emplace_back(); }
    /// Closes the top level and frees its keys.
    void popSurface();
    /// Registers a node on the top level. Throws if the key is taken on any level.
    void addSurfaceNode(int key, InteractiveNode* node);
    /// Frees a key of any level; an unknown one is ignored.
    void removeSurfaceNode(int key);
    /// Null unless the key is on the top level.
    InteractiveNode* getSurfaceNode(int key) const;
    /// Calls `onFound` with the node at which a touch at `position` would begin, if there is one.
    bool findSurfaceNode(engine::Vec2 position,
                         const std::function<void(int key, InteractiveNode*)>& onFound) const;
    /// The open levels; the last is the top one.
    const std::vector<Surface>& getSurfaces() const { return sfstack; }

    // The animation stack. While it is raised, no touch begins and no key arrives.

    void pushAnimationStack() { ++anistack; }
    /// Throws if it is not raised.
    void popAnimationStack();
    int getAnimationStack() const { return anistack; }

protected:
    BaseScene() = default;
    ~BaseScene() override;

    void onRemoved() override;

private:
    void initTouch(engine::Input& input);
    void initKeyboard(engine::Input& input);
    void requireSurface(const char* operation) const;
    void forgetSurfaceKey(int key);

    void beginTouch(engine::Vec2 location);
    void moveTouch(engine::Vec2 location);
    void endTouch(engine::Vec2 location);
    void cancelTouch();
    /// Hands a later phase of the touch to the node that has it, if any.
    void continueTouch(const std::function<void(InteractiveNode&)>& deliver);
    /// Logs a key event and tells whether it may reach the scene.
    bool admitKey(const char* event, engine::KeyCode key) const;

    bool activated = true;
    bool navigating = false;
    int anistack = 0;
    sxlib::MarkedNodes markedNodes;
    std::unordered_map<int, InteractiveNode*> surfaceNodes;
    /// The node whose touch has begun and not ended, and where that touch was last seen.
    std::optional<int> touchedSurfaceKey;
    engine::Vec2 touchLocation;
    TaskScheduler scheduler;
    std::vector<Surface> sfstack;
};
