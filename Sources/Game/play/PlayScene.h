#pragma once

#include "Game/board/PlayBoard.h"
#include "Game/framework/AniParam.h"
#include "Game/framework/GameScene.h"
#include "Game/framework/ScoreData.h"
#include "Game/framework/SharedData.h"
#include "Game/play/PlayIds.h"
#include "engine/scene/RadialTimer.h"
#include "plib/ObservableProperty.h"
#include "plib/Stopwatch.h"

#include <array>
#include <deque>
#include <memory>
#include <unordered_map>
#include <unordered_set>

class ModalDialog;

/// One level or tutorial map, from its intro to its result. `SharedData` says which.
///
/// The rules are the board's. The scene steps it every frame and mirrors it in the scene graph, and
/// turns its events into effects, sounds and records. The scene graph owns every node named here.
class PlayScene : public GameScene {
public:
    using Node = engine::Node;
    using Point = PlayBoard::Point;

    static constexpr int STAR_SLOT_COUNT = 3;
    /// The size at which characters are shown.
    static constexpr float CHARACTER_SCALE = 0.8f;

    static PlayScene* create();

    bool init() override;
    void update(float dt) override;
    /// While the board plays.
    bool hasWorkLeft() const override { return board.isEnabled(); }
    void onKeyReleased(engine::KeyCode key) override;
    void onInactivated() override;
    void onFocusLost() override;
    void initLoadingScreen() override;

    const PlayBoard& getBoard() const { return board; }
    bool isTutorial() const { return playmode == PLAYMODE_TUTORIAL; }
    /// The planet; -1 in the tutorial.
    int getCategory() const { return category; }
    int getLevelIndex() const { return levelIndex; }
    int getTutorialStep() const { return tutorialStep; }
    int getStars() const { return stars; }
    /// Milliseconds of play, without the intro and the pauses.
    long long getElapsedTime() const { return levelClock.get(); }
    /// Whether the player is on its way: started, not paused or held by the tutorial, and not at an end.
    bool isRunning() const { return board.isEnabled() && !board.isDead(); }

    /// Where a point of the board lies in each of the board's layers.
    static engine::Vec2 toSpritePos(const Point& point);

    // Effects that are ready for use, though no level shows them.

    void playAnimationStart();
    static Node* createParticleTest();
    static Node* createParticleRing(const char* frameName, int count, float radius, float radiusVariance);

private:
    using Step = std::function<void(Node*, float progress)>;
    using Action = std::function<void()>;

    static constexpr int NO_BRIDGE = PlayBoard::NO_BRIDGE;
    /// The function of the player's node that makes it chew.
    static constexpr int FUNC_EAT = 1000;
    static constexpr long long INTRO_MS = 1500;
    static constexpr long long DEATH_MS = 1000;

    PlayScene() = default;

    // Set-up (PlayScene.cpp)
    void initUI();
    void initBackground(Node* layer);
    void initMap();
    void initMapPost();
    void initBoardLayers();
    void initBoardNodes();
    void addGemNode(const Point& place);
    void addBridgeNode(int index, const BridgeObject* bridge);
    void addCharacterNode(const CharacterObject& character);
    void addItemNode(const ItemObject& item);
    void removeItemNode(int id);
    Node* releaseItemNode(int id);
    void playIntro();
    void playBornSound();
    void onIntroEnd();
    Node* getBoardLayer(BoardLayer tag) const { return findChild(tag); }
    Node* getPlayerNode() const { return characterNodes.at(board.getPlayerIdx()); }

    // Timed work on a node, in game time. It ends early if the node does.
    void after(Node* node, long long ms, Action action);
    /// The last step is always the one at progress 1.
    void animate(Node* node, long long ms, Step step, Action finish = {});
    void animateAndRemove(Node* node, long long ms, Step step);

    // The frame step (PlaySceneFrame.cpp)
    void mirrorCharacters();
    void mirrorBridges();
    void mirrorItemTimers();
    void mirrorFloatingObjects();
    void shortenRoute();
    void updateCharacter(const CharacterObject& character);
    void setCharacterDirection(int id);
    void showFocus(int bridge, bool focused);
    void setFocusedBridgeEffect(int bridge);
    void stopLevelClock();

    // The HUD and the input (PlaySceneHud.cpp)
    void initInterface(Node* layer);
    void initStarSlots(Node* layer);
    void updateElapsedTime();
    long long getRemainingTime() const;
    void setButtonSwap(bool swapped);
    void playAnimationButton(bool show, Pace pace = Pace::Animated);
    void handleTouchReverse();
    void handleTouchRotate();
    void onReverseTap() { handleTouchReverse(); }
    void onRotateTap() { handleTouchRotate(); }
    void onPauseTap();
    void pause(Pace pace);
    /// What the background and a loss of the focus do: a level that runs, or that is resuming, ends
    /// up paused at once, with its menu whole.
    void holdLevel();
    void holdPause();

    // The board's events (PlaySceneEvents.cpp)
    void initEventHandlers();
    void onGemTaken(const Point& place);
    void onTakeItem(const ItemObject& item);
    void onItemExpired(const ItemObject& item);
    void onTriggeredEvent(const CharacterObject& enemy, const TriggerInfo& action, int phase);
    void onCharacterDirectionChanged(int id) { setCharacterDirection(id); }
    void onBridgeRotateBegin(int bridge);
    void onBridgeRotateEnd(int bridge);
    void onCharacterEnterBridge(const CharacterObject& character, const BridgeObject*);
    void onCharacterLeaveBridge(const CharacterObject& character, const BridgeObject*);
    void onBuffAttached(const CharacterObject& character, BuffType buff, bool hadBefore);
    void onBuffExpired(const CharacterObject& character, BuffType buff);
    void onMissileAdded(const MissileObject& missile);
    void onMissileRemoved(int id);
    void onFloatingObjectAdded(const FloatingObject& object) { floatingObjects.insert(object.hash()); }
    void onFloatingObjectRemoved(long long key, FloatingObjectType) { floatingObjects.erase(key); }
    void onBridgeRouteChanged(const std::vector<PathSpriteInfo>& pieces);
    void clearRoute();
    void refreshMarkerFor(const CharacterObject& character);
    void handleBuffAttached(const CharacterObject& character, BuffType buff, bool hadBefore);
    void handleBuffExpired(const CharacterObject& character, BuffType buff);
    void handleTriggeredEvent(const CharacterObject& enemy, const TriggerInfo& action, int phase);

    // The two ends of a level (PlaySceneEnd.cpp)
    void onLevelClear();
    bool writeRecords(int starRecord, const ScoreData& score);
    void onPlayerKilled();
    void onDeadSequenceEnd();

    // Dialogs (PlaySceneDialogs.cpp)
    void showStartDialog();
    void onStartTap(Node* button);
    void showPauseDialog(Pace entrance);
    void onPauseResumeButton(ModalDialog* menu);
    void onPauseRestartButton(ModalDialog* menu);
    void onPauseQuitButton() { showQuitDialog(); }
    void closePauseMenu();
    void showQuitDialog();
    void onQuitOkButton(ModalDialog* dialog);
    static void onQuitCancelButton(ModalDialog* dialog);
    void showDeadDialog();
    void onDeadLevelsButton(ModalDialog* dialog);
    void onDeadRetryButton(ModalDialog* dialog);
    void leaveClearedLevel();
    void showFakeEndingDialog();
    void buildFakeEndingScreen();
    void onFakeEndingOkButton(InteractiveNode* button);

    // The result screen (PlaySceneResult.cpp)
    void showClearDialog(int starCount, int kind, long long remainingMs, const ScoreData& score);
    void onClearNextButton(ModalDialog* dialog);
    void scheduleResultStars(Panel* dialog, int starCount);
    void scheduleResultScore(Panel* dialog, int starCount, long long remainingMs, const ScoreData& score);
    void scheduleNewRecord(Panel* dialog, int starCount);
    void stampResultStar(Node* star);
    void shakeResultStar(Panel* dialog);
    static void countResultStarScore(Panel* dialog, int starsSoFar);
    static void showRemainingTimeLabel(Panel* dialog);
    static void showRemainingTime(Panel* dialog, long long remainingMs);
    void countTimeIntoScore(Panel* dialog, long long remainingMs, int timeScore);
    void showFinalScoreLabel(Panel* dialog);
    void countResultTotalScore(Panel* dialog, int total);
    void stampNewRecord(Node* mark);
    void shakeNewRecord(Panel* dialog);

    // The nodes of the board's objects (PlaySceneNodes.cpp)
    static Node* createPathNode(const PlayBoard& board);
    static Node* createRouteNode(const PathSpriteInfo& piece);
    static Node* createBridgeNode(const BridgeObject* bridge);
    static Node* createItemNode(const ItemObject& item);
    static engine::RadialTimer* createItemTimer();
    Node* createCharacterNode(const CharacterObject& character);
    Node* createPlayerNode();
    /// A still picture of the player, heading as it does now.
    Node* createPlayerCopy() const;
    struct Mouth;
    void playPlayerEatReaction(Node* player, const Mouth& mouth);
    static float restingRotationOf(const BridgeObject& bridge);
    static float rotationOf(const CharacterObject& character);

    // Bursts that remove themselves, and the laser's two strips (PlaySceneParticles.cpp)
    static Node* createParticleTakeGem();
    static Node* createParticleDestroyStar();
    static Node* createParticleSpawn();
    static Node* createParticleShieldOn();
    static Node* createParticleShieldOff();
    static Node* createParticleMagnetOn();
    static Node* createParticleMagnetOff();
    Node* createParticleTakeStar();
    Node* createParticleBorn();
    Node* createBornPlayerSprite();
    Node* createParticleDead();
    static Node* createLaserWarning();
    static Node* createLaser();

    // Effects of the player and of the screen (PlaySceneEffects.cpp)
    void playAnimationBorn();
    void revealPlayer() { getPlayerNode()->setVisible(true); }
    void playAnimationDead();
    void playAnimationTakeGem(const Point& place);
    Node* replaceAura(PlayTag tag);
    void playAnimationShieldOn();
    void playAnimationShieldOff();
    void playAnimationMagnetOn();
    void playAnimationMagnetOff();
    void playAnimationShakeScreen();
    static void playAnimationShakeDialog(Node* dialog);
    void playAnimationStamp(Node* node);
    void playAnimationStampSplash(Node* node);

    // Effects of the enemies (PlaySceneEnemies.cpp). A `phase` is a `TriggerPhase`.
    void playAnimationSpawn(int id);
    void playAnimationAttackLinear(Node* enemy, int phase);
    Node* layAlongHeading(Node* strip, const Node* enemy);
    void playAnimationAttackRadius(Node* enemy, int phase);
    void playAnimationDecelRadius(Node* enemy, int phase);
    void playAnimationCurseRadius(Node* enemy, int phase);
    void playRadiusEffect(Node* enemy, int phase, engine::ColorF color);
    void playAnimationFreezeBridge(int bridge, int corner);
    static void playAnimationWarp(Node* enemy, const Point& direction);
    void playAnimationAlert(int id);

    // Stars that are taken or missed (PlaySceneStars.cpp)
    struct StarFlight;
    void playAnimationTakeStar(int itemId, int slot);
    void updateTakeStarFlight(StarFlight& flight, float progress);
    void finishTakeStarFlight(const StarFlight& flight, int slot);
    void fillStarSlot(int slot);
    void playAnimationDestoryStar(Node* item);

    // The tutorial (PlaySceneTutorial.cpp)
    enum class TutorialCue { Goal, Reverse, Rotate };
    void initTutorial();
    void initTutorial0(Node* layer);
    void initTutorial1(Node* layer);
    void initTutorial2(Node* layer);
    Node* addHint(HudId id);
    void handleTutorialBegin();
    void updateTutorialEvent();
    /// Runs the script's next step if this is what it waits for.
    void cueTutorial(TutorialCue cue);
    void handleTutorialEvent(int step);
    void waitForButton(HudId button, HudId hint);
    void showRotateHint();
    void setButtonTouchable(HudId button, bool touchable);
    Node* showTutorialEventMessage(const char* text, engine::Vec2 position);
    void showTutorialEventMessage(const char* text, engine::Vec2 position, long long ms);
    static void fadeOutTutorialMessage(Node* panel, long long ms);
    void showTutorialBlockDialog();
    void hideTutorialBlockDialog();
    void showTutorialClearDialog();

    std::unique_ptr<MapData> mapData;
    PlayBoard board;
    plib::Stopwatch levelClock;

    std::unordered_map<int, Node*> characterNodes;
    std::unordered_map<int, Node*> bridgeNodes;
    std::unordered_map<int, Node*> itemNodes;
    std::unordered_map<int, engine::RadialTimer*> itemTimerNodes;
    std::unordered_map<int, Node*> missileNodes;
    /// By the hash of the place where the gem lay.
    std::unordered_map<long long, Node*> gemNodes;
    /// The board's keys of what the magnet is pulling.
    std::unordered_set<long long> floatingObjects;
    /// In world coordinates.
    std::array<engine::Vec2, STAR_SLOT_COUNT> starSlotPositions;
    /// The trail to the focused bridge. The piece that the player reaches next is at the back.
    std::deque<Node*> routeSprites;

    float turningBaseRotation = 0;
    int shownFocusedBridge = NO_BRIDGE;
    /// The bridge whose node has not yet come to rest after a turn.
    int turningBridge = NO_BRIDGE;

    int playmode = PLAYMODE_TUTORIAL;
    int category = -1;
    int levelIndex = 0;
    int tutorialStep = 0;

    // The marker that shows which way a bridge will turn.
    int effectBridge = NO_BRIDGE;
    bool effectDirection = false; ///< anticlockwise
    Node* effectSprite = nullptr;

    // Empty nodes that follow the player without turning: over the characters, and under them.
    Node* playerMarkerA = nullptr;
    Node* playerMarkerB = nullptr;

    engine::Vec2 rotateButtonPos;
    engine::Vec2 reverseButtonPos;
    /// The pause menu from its opening until the level runs again, or is left; else null.
    ModalDialog* pauseMenu = nullptr;
    plib::ObservableProperty<int> stars;
};

/// A node that drops afterimages of `character` into `layer` for as long as it is in the scene.
engine::Node* __createParticleAccel(engine::Node* layer, engine::Node* character);
