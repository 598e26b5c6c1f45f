// Reading the level, building its picture, and the intro.

#include "Game/play/PlayScene.h"

#include "Game/framework/Motion.h"
#include "Game/framework/Scenes.h"
#include "Game/framework/StarBackdrop.h"
#include "LibSxkit/IoHandle.h"
#include "engine/app/Director.h"
#include "plib/Format.h"

using engine::Node;
using engine::Vec2;
using namespace motion;
namespace act = engine::act;

namespace {

constexpr float CELL_SIZE = 76;
constexpr engine::Size BOARD_SIZE = engine::Size(BOARD_COLS, BOARD_ROWS) * CELL_SIZE;
/// The board lies a little low, to leave room for the HUD above it.
constexpr Vec2 BOARD_OFFSET{0, -20};
// A layer's tag minus this base is its z-order in the scene, so the numeric order of the tags is
// also the order in which the layers are drawn.
constexpr int BOARD_LAYER_TAG_BASE = 120000;

constexpr float BORN_SOUND_DELAY = 0.1f;
constexpr float GEM_TURN_SECONDS = 3;

} // namespace

BaseScene* scenes::createPlayScene()
{
    return PlayScene::create();
}

PlayScene* PlayScene::create()
{
    return inline_create(new PlayScene);
}

// The event handlers are set before initMap(), which already steps the board once through
// update(0). Until initMap() has read the play mode, isTutorial() is true whatever was chosen,
// because that is the field's default; a step that asks must come after it.
bool PlayScene::init()
{
    if (!GameScene::init())
        return false;

    initUI();
    initEventHandlers();
    initMap();
    initTutorial();
    scheduleUpdate();
    runAction(act::sequence({act::wait(BORN_SOUND_DELAY), act::call([this] { playBornSound(); })}));
    playBackgroundMusic("bgm_play.mp3");
    return true;
}

Vec2 PlayScene::toSpritePos(const Point& point)
{
    // Points count in cells from the corner of a board layer: (2, 1) becomes (152, 76).
    return sxlib::toVec2(point) * CELL_SIZE;
}

void PlayScene::initUI()
{
    initBackground(getLayer(LAYER_BACKGROUND));
    initInterface(getLayer(LAYER_INTERFACE));
}

void PlayScene::initBackground(Node* layer)
{
    backdrop::addDriftingSpace(this, layer);
}

// Whoever opens this scene must first put the play mode and the index into SharedData, and outside
// the tutorial the category too. In the tutorial the category keeps its default of -1.
void PlayScene::initMap()
{
    const SharedData& parameters = *SharedData::instance();
    // Read first, because isTutorial() decides below whether there is a category and which file is
    // loaded.
    playmode = parameters.at(SharedData::PLAYMODE).cast<int>();
    levelIndex = parameters.at(SharedData::INDEX).cast<int>();
    if (!isTutorial())
        category = parameters.at(SharedData::CATEGORY).cast<int>();

    // Category 2 and index 5 give "single_2_5.xml"; tutorial index 1 gives "tutorial_1.xml".
    const std::string fileName = isTutorial() ? plib::make_str("tutorial_%0.xml", levelIndex)
                                              : plib::make_str("single_%0_%1.xml", category, levelIndex);
    // The scene keeps ownership and board.init() gets a plain pointer. As mapData is declared
    // before board, it is destroyed after it.
    mapData = std::make_unique<MapData>();
    mapData->parse(sxlib::IoHandle::instance().loadResourceFile(fileName.c_str()).get());
    initMapPost();
}

// The order matters: the nodes are made from the filled board, and they go into layers that
// getBoardLayer() looks up by tag.
void PlayScene::initMapPost()
{
    board.init(mapData.get());
    initBoardLayers();
    initBoardNodes();

    // A step of no length puts every node in its place.
    board.setEnabled(true);
    update(0);
    levelClock.start();
    // The board then stands still through the intro and the start dialog, until onStartTap()
    // enables it.
    board.setEnabled(false);

    playIntro();
}

void PlayScene::initBoardLayers()
{
    // Half a board back from the middle of the screen, so that the board is centred before the
    // offset. The layers share this corner, hence a position in one of them fits the others.
    const Vec2 corner = engine::visibleSize().center() - BOARD_SIZE.center() + BOARD_OFFSET;
    for (const int tag : {LAYER_PATH, LAYER_BRIDGE, LAYER_ITEM, LAYER_EFFECT, LAYER_CHARACTER, LAYER_TOP}) {
        Node* layer = engine::Layer::create();
        layer->setSize(BOARD_SIZE);
        layer->setPosition(corner);
        addChild(layer, tag - BOARD_LAYER_TAG_BASE, tag);
    }
}

void PlayScene::initBoardNodes()
{
    addAtCenter(getBoardLayer(LAYER_PATH), createPathNode(board));
    for (const Point& place : board.getGems())
        addGemNode(place);
    for (const BridgeObject& bridge : board.getBridges())
        addBridgeNode(bridge.index, &bridge);
    for (const CharacterObject& character : board.getCharacters())
        addCharacterNode(character);

    // Needs the bridge nodes from the loop above. The field remembers which bridge the picture
    // marks, apart from the one the board has in focus.
    shownFocusedBridge = board.getFocusedBridge();
    showFocus(shownFocusedBridge, true);
    setFocusedBridgeEffect(shownFocusedBridge);

    for (const ItemObject& item : board.getItems())
        addItemNode(item);
    playerMarkerA = addAt(getBoardLayer(LAYER_TOP), Node::create(), {});
    playerMarkerB = addAt(getBoardLayer(LAYER_EFFECT), Node::create(), {});
}

void PlayScene::addGemNode(const Point& place)
{
    Node* gem = addSprite(getBoardLayer(LAYER_ITEM), "gem.png", toSpritePos(place));
    gem->runAction(spin(GEM_TURN_SECONDS, 360));
    // The hash of the place is the key by which the gem is found again when it is taken. Two gems
    // on one place would share it, and emplace() would keep the first.
    gemNodes.emplace(place.hash(), gem);
}

void PlayScene::addBridgeNode(int index, const BridgeObject* bridge)
{
    bridgeNodes.emplace(
        index, addAt(getBoardLayer(LAYER_BRIDGE), createBridgeNode(bridge), toSpritePos(bridge->centre)));
}

void PlayScene::addCharacterNode(const CharacterObject& character)
{
    Node* node = createCharacterNode(character);
    // Added without a position, which it gets from the update(0) in initMapPost().
    getBoardLayer(LAYER_CHARACTER)->addChild(node);
    characterNodes.emplace(character.id, node);
    if (character.type == CHAR_RUNNER || character.type == CHAR_BRIDGE_TURNER)
        node->addChild(__createParticleAccel(getBoardLayer(LAYER_EFFECT), node));
}

void PlayScene::addItemNode(const ItemObject& item)
{
    const Vec2 position = toSpritePos(item.position);
    itemNodes.emplace(item.id, addAt(getBoardLayer(LAYER_ITEM), createItemNode(item), position));
    // An item with a lifetime of 0 or less has no timer, so an id in itemNodes may be absent from
    // itemTimerNodes.
    if (item.lifetime > 0)
        itemTimerNodes.emplace(item.id, addAt(getBoardLayer(LAYER_EFFECT), createItemTimer(), position));
}

void PlayScene::removeItemNode(int id)
{
    releaseItemNode(id)->removeFromParent();
}

/// Forgets an item and removes its timer, if it has one. The item's own node is left to the caller.
Node* PlayScene::releaseItemNode(int id)
{
    // Throws for an unknown id, so an item can be released once and no more.
    Node* item = itemNodes.at(id);
    itemNodes.erase(id);
    // For an item without a timer, extract() returns an empty handle, which tests false.
    if (const auto timer = itemTimerNodes.extract(id))
        timer.mapped()->removeFromParent();
    return item;
}

void PlayScene::playIntro()
{
    playAnimationBorn();
    for (const CharacterObject& character : board.getCharacters()) {
        if (character.id != board.getPlayerIdx())
            playAnimationSpawn(character.id);
    }
    // Paired with the popAnimationStack() in onIntroEnd().
    pushAnimationStack();
    after(this, INTRO_MS, [this] { onIntroEnd(); });
}

void PlayScene::playBornSound()
{
    playSound("snd_born.mp3");
}

void PlayScene::onIntroEnd()
{
    popAnimationStack();
    showStartDialog();
}

void PlayScene::after(Node* node, long long ms, Action action)
{
    runDependentTask(node, ms, [action = std::move(action)](Node*) { action(); });
}

void PlayScene::animate(Node* node, long long ms, Step step, Action finish)
{
    // The step is copied because it is needed twice: for the running task and for the closing call
    // at progress 1. The finish comes last, so it may remove the node, and it is tested first
    // because calling an empty std::function throws.
    runDependentTask(node, ms, step, [step, finish = std::move(finish)](Node* animated) {
        step(animated, 1);
        if (finish)
            finish();
    });
}

void PlayScene::animateAndRemove(Node* node, long long ms, Step step)
{
    animate(node, ms, std::move(step), [node] { node->removeFromParent(); });
}
