/*
 * Builds a carousel panel as a tree in which one handle carries the planet's pictures, while the
 * name, the text box and the button hang on the panel itself. The parts are registered under marks
 * or tags, by which the idle animations find the handle, the pictures and the extras again. Base
 * scales are kept as whole percents in a node's user data, which must be set before getBaseScale()
 * reads it.
 */
#include "Game/menus/PlanetPanel.h"

#include "Game/framework/AppConst.h"
#include "Game/framework/Helper.h"
#include "Game/framework/LocalData.h"
#include "Game/framework/Motion.h"
#include "Game/framework/Placement.h"
#include "LibSxkit/Button.h"
#include "engine/scene/Sprite.h"
#include "plib/Format.h"

using engine::Node;
using engine::Sprite;
using engine::Vec2;
using enum sxlib::DockingAxis;

namespace planet_panel {
namespace {

// Counted from the panel's middle, at 650 / 2 = 325: the name comes to y 325 - 110 = 215, below
// the planet at 405.
constexpr Vec2 NAME_OFFSET{0, -110};
constexpr Vec2 TEXT_BOX_OFFSET{0, -180};
constexpr float DIGIT_SCALE = 0.8f;

// Base scales in percent. An unlocked planet's handle doubles it, so the pictures on it that are to be
// seen at their own size are halved.
constexpr int UNLOCKED_PERCENT = 200;
constexpr int LOCKED_PERCENT = 100;
constexpr int EXTRA_PERCENT = 50;

// The number in the frame's name comes from PlanetImage(), so it need not equal the planet's
// index.
Sprite* addPicture(Node* handle, const char* pattern, int planet, float scale)
{
    Sprite* picture = Sprite::createFromFrame(plib::make_str(pattern, AppConst::PlanetImage().at(planet)));
    picture->setScale(scale);
    handle->addChild(picture);
    return picture;
}

Node* addExtra(Node* handle, const char* frameName, Extra tag, int z)
{
    Node* extra = Sprite::createFromFrame(frameName);
    // Must come before the scale, which is read back from it: 50 gives 0.5, and under a handle
    // scaled to 2 the picture has its own size.
    extra->setUserData(EXTRA_PERCENT);
    extra->setScale(getBaseScale(extra));
    handle->addChild(extra, z, tag);
    return extra;
}

// Only turns the moon about itself. Its place, z order and scale are set by
// __playAnimationPlanet5().
void addMoon(Node* handle, const char* frameName, Extra tag, float secondsPerTurn)
{
    addExtra(handle, frameName, tag, 0)->runAction(motion::spin(secondsPerTurn, 360));
}

void addUnlockedPlanet(Panel* panel, Node* handle, int planet)
{
    Node* glow = addPicture(handle, "level_planet_b%0.png", planet, 1.02f);
    Node* front = addPicture(handle, "level_planet_f%0.png", planet, 0.5f);
    // Unseen until the idle animation sets its opacity.
    glow->setOpacity(0);
    panel->addMarkedNode(GLOW, glow);
    panel->addMarkedNode(FRONT, front);

    if (planet == AppConst::CERES) {
        glow->setZ(10);
        front->setZ(20);
        Node* beacon = addExtra(handle, "ani_planet_f3_a0.png", BEACON, 21);
        beacon->setPosition(25, 90);
        // Overrides the scale from addExtra(), so the beacon stays hidden until
        // __playAnimationPlanet1() swells it.
        beacon->setScale(0);
    } else if (planet == AppConst::PLANET_X) {
        // The moons pass below and above these.
        glow->setZ(20);
        // The moons have z 10 and 11 when behind, 30 and 31 when in front.
        front->setZ(21);
        addMoon(handle, "ani_planet_f9_a0.png", FIRST_MOON, 5);
        addMoon(handle, "ani_planet_f9_a1.png", SECOND_MOON, 7);
    }
}

void addDigits(Node* box, const std::string& text, Vec2 offset)
{
    addAtCenter(box, Helper::createFromImageFont(FONT_LEVEL_DIGIT, text), offset)->setScale(DIGIT_SCALE);
}

void showStarsTaken(Node* box, int planet)
{
    addDocked(box, Sprite::createFromFrame("item_star.png"), Left, {-36, 2});
    const int allStars = RECORD_ALL_STARS * AppConst::PlanetStarMaxLevel().at(planet);
    addDigits(box, plib::make_str("%0/%1", LocalData::instance()->getStarCount(planet), allStars), {8, 0});
}

void showStarsNeeded(Node* box, int planet)
{
    // Docked first, because the star's place is measured from it.
    Node* lock = addDocked(box, Sprite::createFromFrame("level_lock.png"), Left, {-30, 0});
    addSprite(box, "item_star.png", sxlib::getRelativePos(box, lock, Left, {15, 0}))->setScale(0.5f);
    addDigits(box, plib::make_str(AppConst::PlanetStarCondition().at(planet)), {15, 0});
}

} // namespace

Panel* create(int planet, bool unlocked)
{
    Panel* panel = Panel::create(SIZE);

    Node* handle = addAt(panel, Node::create(), HOME);
    // Only records the base scale; nothing here applies it to the handle.
    handle->setUserData(unlocked ? UNLOCKED_PERCENT : LOCKED_PERCENT);
    panel->addMarkedNode(HANDLE, handle);
    if (unlocked)
        addUnlockedPlanet(panel, handle, planet);
    else
        panel->addMarkedNode(FRONT, addPicture(handle, "level_planet_s%0.png", planet, 2));

    Node* name = Helper::createFromImageFont(FONT_PLANET, AppConst::PlanetName().at(planet));
    panel->addMarkedNode(NAME, addAtCenter(panel, name, NAME_OFFSET));

    Node* box = addSpriteAtCenter(panel, "ui_textbox0.png", TEXT_BOX_OFFSET);
    panel->addMarkedNode(TEXT_BOX, box);
    if (unlocked)
        showStarsTaken(box, planet);
    else
        showStarsNeeded(box, planet);

    sxlib::Button* button = addAtCenter(panel, sxlib::Button::create(SIZE));
    button->setTouchable(unlocked);
    panel->addInteractiveNode(BUTTON, button);
    return panel;
}

float getBaseScale(const Node* node)
{
    // The cast comes before the division, since 50 / 100 in whole numbers would be 0.
    return static_cast<float>(node->getUserData<int>()) / 100;
}

} // namespace planet_panel
