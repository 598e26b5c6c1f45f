/*
 * Loads the game's pictures, sounds, fonts and texts while the splash and the title are shown,
 * then goes to the main scene. update runs once a frame, connects the platform when the
 * configuration is there, and lets advance take one step of a state machine. Two states wait for
 * others to move them on: onSplashFinished ends AwaitSplash, and the chain of initTexture calls
 * ends AwaitSheets. During the splash the chores load ahead what later states ask for again, so
 * chores left over when it ends cost time but lose nothing.
 */
#include "Game/menus/InitScene.h"

#include "Game/framework/AppConf.h"
#include "Game/framework/Environment.h"
#include "Game/framework/Helper.h"
#include "Game/framework/LocalData.h"
#include "Game/framework/Motion.h"
#include "Game/framework/Placement.h"
#include "Game/framework/Scenes.h"
#include "Game/framework/StarBackdrop.h"
#include "Game/framework/TextData.h"
#include "Game/menus/MenuScene.h"
#include "Game/menus/SignalHandler.h"
#include "Game/menus/TitleScreen.h"
#include "Game/menus/WarmUp.h"
#include "LibSxkit/IoHandle.h"
#include "engine/audio/Audio.h"
#include "engine/graphics/ImageCache.h"
#include "engine/graphics/SpriteSheet.h"
#include "engine/log/Log.h"
#include "plib/Format.h"

#include <cstdio>

using engine::Node;
using engine::Sprite;
namespace act = engine::act;

namespace {

constexpr const char* INTRO_SHEET = "sheet_intro.plist";
constexpr std::array SHEETS{"sheet_ui_shared.plist",
                            "sheet_ui_lobby.plist",
                            "sheet_play.plist",
                            "sheet_play_ani.plist",
                            "sheet_play_bg.plist",
                            "sheet_play_path.plist",
                            "sheet_level.plist",
                            "sheet_level_ani.plist",
                            "sheet_level_ani_planet6.plist",
                            "sheet_tutorial.plist",
                            "sheet_dlg_shared.plist",
                            "sheet_font_tutorial.plist",
                            "sheet_font_tutorial_glow.plist",
                            "sheet_font_tutorial_ja.plist"};

constexpr std::array EFFECTS{"snd_born.mp3",        "snd_clear.mp3",      "snd_click.mp3",
                             "snd_dead.mp3",        "snd_fail.mp3",       "snd_fail_loop.mp3",
                             "snd_planet.mp3",      "snd_result_new.mp3", "snd_result_record.mp3",
                             "snd_result_star.mp3", "snd_reverse.mp3",    "snd_rotate.mp3",
                             "snd_slide.mp3",       "snd_star_move.mp3",  "snd_star_stamp.mp3",
                             "snd_takegem.mp3",     "snd_takestar.mp3"};

constexpr std::array FONTS{FONT_TUTORIAL,   FONT_TUTORIAL_JA, FONT_LEVEL_DIGIT,
                           FONT_PLAY_DIGIT, FONT_PLANET,      FONT_BUTTON};

constexpr const char* LOGO = "logo_ci.png";
constexpr long long SPLASH_MS = 2000;
constexpr engine::Color SPLASH_COLOR{124, 204, 200};
constexpr float LOGO_REST = 0.75f;

constexpr int WARM_UP_LAYER = 1000;
// Under the title, so that what the warm-up layer draws stays covered by it.
constexpr int WARM_UP_Z = Z_BACKGROUND - 1;

// initCaptions shows one, and initTexture one for every second sheet: with 14 sheets that is 1 + 7
// = 8 of the 12. Beyond 23 sheets the captions would run out.
constexpr int CAPTION_COUNT = 12;
constexpr int CAPTION_TAG = 1300000;
constexpr int CAPTION_FONT_SIZE = 48;
constexpr engine::Vec2 CAPTION_OFFSET{0, -145};
constexpr engine::Vec2 CAPTION_SHADOW_OFFSET{3, -3};
constexpr engine::Rgba CAPTION_SHADOW{0, 38, 121, 128};

} // namespace

BaseScene* scenes::createInitScene()
{
    return InitScene::create();
}

InitScene* InitScene::create()
{
    return inline_create(new InitScene);
}

bool InitScene::init()
{
    if (!BaseScene::init())
        return false;
    initEnvironment();
    scheduleUpdate();
    return true;
}

void InitScene::initEnvironment()
{
    initTimer();
    const LanguageCode& language = Environment::getSystemLanguage();
    sxlib::setTextLanguage(language.get());

    // First, because the file worker looks the texts up through these.
    sxlib::IoHandle::instance().setResourcePath({"maps", "sounds", "images", "texts"});
    AppConf::instance()->load();
    LocalData::instance()->load();
    TextData::instance()->load(language.get());
    sheets.assign(SHEETS.begin(), SHEETS.end());
}

void InitScene::update(float /*seconds*/)
{
    // Once set, the handler keeps this from running again. The check does not depend on the state,
    // so the platform is connected as soon as the configuration is there, even during the splash.
    if (!plugin::handler() && __isConfigurationLoaded())
        connectPlatform();
    advance();
}

void InitScene::connectPlatform()
{
    plugin::init();
    // The handler has to be in place before the pending events are let through.
    plugin::handler() = __plugin_handler;
    plugin::handle_pending_events();
    plugin::helper::checkNetwork();
    plugin::helper::sendEvent("APP", "LAUNCH");
}

void InitScene::advance()
{
    switch (state) {
    case State::ShowSplash:
        state = State::AwaitSplash;
        initSplashScreen();
        warm_up::painting(LOGO);
        break;
    case State::AwaitSplash:
        readAhead();
        break;
    case State::ShowIntro:
        initUI();
        initSoundCache();
        playBackgroundMusic(MenuScene::MUSIC);
        state = State::AwaitConfiguration;
        break;
    case State::AwaitConfiguration:
        if (__isConfigurationLoaded()) {
            initCaptions();
            state = State::LoadSheets;
        }
        break;
    case State::LoadSheets:
        state = State::AwaitSheets;
        initTexture(0);
        break;
    case State::LoadFonts:
        // Set before the work, because initDynamicLink ends by setting HandOver; the other way
        // round the scene would stay in WarmUp for ever.
        state = State::WarmUp;
        for (const FontId font : FONTS)
            Helper::loadFont(font);
        initDynamicLink();
        break;
    case State::HandOver:
        // The state stays HandOver, so this comes round in each frame until the scene is gone; the
        // change of scene must not be asked for twice.
        if (!isNavigating())
            navigateTo(scenes::createMainScene);
        break;
    case State::AwaitSheets:
    case State::WarmUp:
        break;
    }
}

void InitScene::initSplashScreen()
{
    Node* ground = addAtCenter(this, sxlib::createRectangle(getVisibleSize(), SPLASH_COLOR, engine::OPAQUE));
    Node* logo = addAtCenter(this, Sprite::createFromFile(LOGO));
    logo->runAction(act::sequence({act::wait(LOGO_REST), motion::bounce()}));

    runDependentTask(this, SPLASH_MS, [this, ground, logo](Node*) { onSplashFinished(ground, logo); });
    planReadingAhead(ground);
}

void InitScene::onSplashFinished(Node* ground, Node* logo)
{
    splashRemover = [ground, logo] { removeSplash(ground, logo); };
    state = State::ShowIntro;
}

void InitScene::removeSplash(Node* ground, Node* logo)
{
    ground->removeFromParent();
    logo->removeFromParent();
}

void InitScene::planReadingAhead(Node* ground)
{
    // These five, one for each of the 14 sheets and a last one make 20 chores, so 20 frames: a
    // third of a second at 60 frames a second, well within LOGO_REST.
    chores = {
        [] { engine::images().loadSheet(INTRO_SHEET); },
        // Nothing keeps these nodes, but their pictures and the system's fonts stay loaded.
        [] { TitleScreen::addTo(Node::create()); },
        backdrop::createSky,
        [] { sxlib::createTextLabel("text", CAPTION_FONT_SIZE, engine::WHITE); },
        initSoundCache,
    };
    for (const char* sheet : sheets)
        chores.emplace_back([sheet] { engine::images().loadSheet(sheet); });
    // `ground` is still in the scene when this runs: chores run only in AwaitSplash, and the
    // splash is removed in ShowIntro.
    chores.emplace_back([ground] { warm_up::drawing(ground); });
}

void InitScene::readAhead()
{
    if (chores.empty())
        return;
    // Runs in place and is dropped afterwards, so that the function is not destroyed while it
    // works.
    chores.front()();
    chores.pop_front();
}

void InitScene::initUI()
{
    pushSurface();
    engine::images().loadSheet(INTRO_SHEET);

    auto* intro = engine::Layer::create();
    addChild(engine::Layer::create(), WARM_UP_Z, WARM_UP_LAYER);
    addChild(intro, Z_BACKGROUND, LAYER_BACKGROUND);
    TitleScreen::addTo(intro);

    if (splashRemover)
        splashRemover();
}

void InitScene::initSoundCache()
{
    for (const char* effect : EFFECTS)
        engine::audio().preloadEffect(effect);
}

void InitScene::initCaptions()
{
    // The bag keeps bare pointers, not copies; they stay valid because the text table is never
    // replaced. The ids run from loading1 to loading12.
    for (int number = 1; number <= CAPTION_COUNT; ++number)
        captions.push(Helper::getLocalizedText(plib::make_str("loading%0", number).c_str()));
    setNextText();
}

void InitScene::setNextText()
{
    Node* intro = findChild(LAYER_BACKGROUND);
    // On the first call there is nothing to take away yet; later this keeps the captions from
    // lying on top of each other.
    intro->removeChildByTag(CAPTION_TAG);

    Node* caption = sxlib::createTextLabelWithShadow(captions.pop(), CAPTION_FONT_SIZE, engine::WHITE,
                                                     CAPTION_SHADOW_OFFSET, CAPTION_SHADOW);
    addAtCenter(intro, caption, CAPTION_OFFSET)->setTag(CAPTION_TAG);
}

void InitScene::initTexture(int index)
{
    // One past the end: with 14 sheets, index 14 loads nothing and ends the chain that began with
    // initTexture(0).
    if (index == std::ssize(sheets)) {
        state = State::LoadFonts;
        return;
    }

    // Before initTextureCache, which makes sprites from the frames of this sheet by name.
    engine::images().loadSheet(sheets.at(index));
    initTextureCache(sheets.at(index));
    // True for 1, 3, 5 and so on, so each caption stays for two sheets.
    if (index % 2 == 1)
        setNextText();
    // Gives way to the frame loop, so that the title is drawn and update runs between two sheets.
    runDependentTask(this, 0, [this, index](Node*) { loadNextSheet(index); });
}

void InitScene::initTextureCache(const char* plist)
{
    engine::log("InitScene::initTextureCache(): %s", plist);
    const auto text = sxlib::IoHandle::instance().loadResourceFile(plist);
    // The list is parsed here only for the names of its frames; the pictures came with loadSheet.
    const engine::SpriteSheet sheet = engine::parseSpriteSheet({text.get(), text.size()});

    Node* layer = findChild(WARM_UP_LAYER);
    for (const auto& [name, place] : sheet.frames) {
        std::puts(name.c_str());
        layer->addChild(Sprite::createFromFrame(name));
    }
}

void InitScene::initDynamicLink()
{
    warm_up::mathLibrary();
    // On a slow machine the splash ends before its chores do.
    warm_up::drawing(findChild(WARM_UP_LAYER));
    warm_up::dialogs();
    state = State::HandOver;
}
