/*
 * Builds a tall column of title, credits and closing lines and moves it up the screen at a steady
 * pace. init fills the background and interface layers; a timed task then calls scrollRollStep
 * until onRollFinished slides the back button in. That button's touchable flag is the one lock on
 * leaving: canLeave reads it for the back key as well, so the way out opens only once the slide
 * has ended.
 */
#include "Game/menus/CreditScene.h"

#include "Game/framework/Helper.h"
#include "Game/framework/Placement.h"
#include "Game/framework/Scenes.h"
#include "Game/framework/StarBackdrop.h"
#include "plib/Numeric.h"

using engine::Node;
using enum sxlib::DockingAxis;

namespace {

// An empty entry takes up a line but gets no label. Every entry added lengthens the roll, and as
// ROLL_MS is fixed, the credits then pass faster.
constexpr std::array LINES{
    "- Programmer -",
    "The Korvanthine contributors",
    "",
    "- Artists -",
    "The contributors who drew the creatures",
    "The contributors who drew the planets",
    "",
    "- Designer -",
    "The contributors who laid the tracks",
    "",
    "- Producer -",
    "The Korvanthine project",
    "",
    "- Music & Sound -",
    "The contributors who wrote the tunes",
    "",
    "- Special Thanks -",
    "SDL, SDL_image and SDL_mixer",
    "Mesa",
    "Pango",
    "Cairo",
    "RapidXML",
    "librsvg",
    "stb_rect_pack",
    "Csound",
    "LAME",
    "The Play typeface",
    "The M+ fonts",
    "The Liberation fonts",
    "The VL Gothic fonts",
    "GCC",
    "CMake and Ninja",
    "GoogleTest",
};
/// The room for the title, and for the screen on which the roll stops.
constexpr int EMPTY_LINES_ABOVE = 20;
constexpr int EMPTY_LINES_BELOW = 27;

constexpr float LINE_HEIGHT = 40;
constexpr int FONT_SIZE = 24;
// With the 33 entries above this is 40 * (20 + 33 + 27) = 3200, which ROLL_MS covers at 80 units a
// second.
constexpr float ROLL_HEIGHT = LINE_HEIGHT * (EMPTY_LINES_ABOVE + LINES.size() + EMPTY_LINES_BELOW);
constexpr float TITLE_Y = ROLL_HEIGHT - 300;
constexpr float NOTICE_SCALE = 0.5f;

constexpr long long ROLL_MS = 40'000;
constexpr int BUTTON_SLIDE_MS = 300;

/// A column without width, so that everything in it is centred on its x.
Node* createRoll(float screenHeight)
{
    Node* roll = Node::create();
    roll->setSize({0, ROLL_HEIGHT});
    addSprite(roll, "intro_title_ex.png", {0, TITLE_Y});

    // y counts up from the roll's bottom, so the credits are laid downwards: the first at 2360,
    // the last at 1080.
    float y = ROLL_HEIGHT - LINE_HEIGHT * EMPTY_LINES_ABOVE;
    for (const std::string line : LINES) {
        y -= LINE_HEIGHT;
        if (!line.empty())
            addAt(roll, sxlib::createTextLabel(line, FONT_SIZE, engine::WHITE), {0, y});
    }

    // When the roll stops its y is 0, so this line stands in the middle of the screen and the
    // notices near the bottom edge.
    addAt(roll, Helper::createFromImageFont(FONT_PLANET, "THE END"), {0, screenHeight / 2});
    const auto addNotice = [roll](const char* text, float noticeY) {
        addAt(roll, Helper::createFromImageFont(FONT_TUTORIAL, text), {0, noticeY})->setScale(NOTICE_SCALE);
    };
    addNotice("Thank you for playing!", 60);
    addNotice("Made by the Korvanthine contributors", 25);
    return roll;
}

} // namespace

BaseScene* scenes::createCreditScene()
{
    return CreditScene::create();
}

CreditScene* CreditScene::create()
{
    return inline_create(new CreditScene);
}

bool CreditScene::init()
{
    if (!MenuScene::init())
        return false;
    initUI();
    return true;
}

void CreditScene::initUI()
{
    initBackground(getLayer(LAYER_BACKGROUND));
    initContent(getLayer(LAYER_INTERFACE));
}

void CreditScene::initBackground(Node* layer)
{
    backdrop::addDriftingSpace(this, layer);
}

void CreditScene::initContent(Node* layer)
{
    backButton = createEdgeButton("btn_back");
    backButton->setTouchable(false);
    backButton->onClick = whenAtRest([this] { onBackButton(); }, nullptr);
    // Starts its own height below the edge, out of sight; the slide in onRollFinished covers just
    // that distance.
    addDocked(layer, backButton, Left | Bottom, {0, -backButton->getSize().height});
    addSurfaceNode(BUTTON_BACK, backButton);
    addMarkedNode(BUTTON_BACK, backButton);

    const engine::Size screen = getVisibleSize();
    // At -ROLL_HEIGHT the top of the roll lies at the screen's bottom edge, so nothing of it shows
    // at first.
    Node* roll = addAt(layer, createRoll(screen.height), {screen.width / 2, -ROLL_HEIGHT});
    runDependentTask(roll, ROLL_MS, scrollRollStep, [this](Node* finished) { onRollFinished(finished); });
}

void CreditScene::scrollRollStep(Node* roll, float t)
{
    roll->setY(plib::intpol(-ROLL_HEIGHT, 0, t));
}

void CreditScene::onRollFinished(Node* roll)
{
    // Puts the roll at its end, whatever t the last step had.
    scrollRollStep(roll, 1);
    Helper::playAnimation({.scene = this,
                           .node = backButton,
                           .type = ANI_SHOW_INTERFACE,
                           .duration = BUTTON_SLIDE_MS,
                           .size = getVisibleSize(),
                           .length = backButton->getSize().height,
                           .direction = static_cast<int>(sxlib::QuadDirection::Down),
                           .onFinish = [this](Node*) { enableBackButton(); }});
}

void CreditScene::onKeyReleased(engine::KeyCode key)
{
    // The key does not go through the button, so the same lock has to be asked here.
    if (key == engine::KeyCode::Back && canLeave())
        onTouchBack();
}

void CreditScene::onTouchBack()
{
    playClick();
    fadeTo(scenes::createLevelScene);
}
