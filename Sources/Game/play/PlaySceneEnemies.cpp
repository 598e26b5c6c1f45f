// How enemies appear, warn and strike.

#include "Game/play/PlayScene.h"

#include "Game/framework/Helper.h"
#include "Game/framework/Motion.h"
#include "LibSxkit/ClippingView.h"
#include "LibSxkit/Panel.h"
#include "engine/app/Director.h"
#include "plib/Format.h"

#include <algorithm>

using engine::Node;
using engine::OPAQUE;
using engine::Vec2;
using plib::intpol;
using plib::intpold;
using plib::intpolu;
using namespace motion;
namespace act = engine::act;

namespace {

// A type listed here needs its own "ani_spawn_a" frame, numbered by its distance from
// `CHAR_WALKER`. Types that are not listed appear without an entrance.
constexpr std::array SPAWNING_TYPES{CHAR_WALKER, CHAR_PHANTOM, CHAR_LINE_ATTACKER,
                                    CHAR_RUNNER, CHAR_TURNER,  CHAR_FREEZER};

// The charge and the strip both run this long from `PHASE_BEGIN` and then remove themselves.
// `PHASE_STRIKE` does not cut them short, so a strike that came sooner would overlap them.
constexpr long long LASER_WARNING_MS = 1500;
constexpr long long LASER_BEAM_MS = 500;
// Sizes the drawn disc only; the methods here do not test who stands inside it.
constexpr float STRIKE_RADIUS = 190;

constexpr engine::Size FROST_SIZE{132, 132};
/// Above the afterimages, whose sheet is another: mixed with them, each frost would be a draw call.
constexpr int FROST_Z = 1;
// Spread and thaw follow one another, so the frost lasts 600 + 3400 = 4000 ms, and the glints, at
// 3200 ms, are gone 800 ms before it.
constexpr long long FROST_SPREAD_MS = 600;
constexpr long long FROST_THAW_MS = 3400;
/// The frost is seen through a diamond of this half-width, which slides in from as far away.
constexpr float FROST_REACH = 150;
// A corner of the frost lies at (66, 66), and 66 + 66 = 132 is less than 150, so the centred
// diamond hides nothing. Moved out to (150, 150), its nearest edge runs where x + y = 150, and the
// frost is wholly hidden. A larger `FROST_SIZE` needs a larger reach.
constexpr std::array<Vec2, 4> FROST_WINDOW{
    {{FROST_REACH, 0}, {0, FROST_REACH}, {-FROST_REACH, 0}, {0, -FROST_REACH}}};
/// From a bridge's centre to its corners, as `BridgeObject::getEntryDirection` numbers them.
constexpr std::array<Vec2, 4> CORNERS{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};

// The position counts from the bridge's centre, for a freezer that enters at corner 0; the delay
// is in seconds.
struct Glint {
    Vec2 position;
    float scale = 1;
    float delay = 0;
};
// The delays grow from the entry corner to the far side, so the first sparkle runs across the
// bridge with the frost.
constexpr Glint FROST_GLINTS[] = {{{25, 35}, 1.5f, 0.12f}, {{5, 15}, 1.1f, 0.3f}, {{-20, -30}, 1.25f, 0.42f}};
constexpr long long GLINTS_MS = 3200;

Node* createFrostGlints()
{
    Node* glints = Node::create();
    for (const auto& [position, scale, delay] : FROST_GLINTS) {
        Node* glint = addSprite(glints, "ani_freeze_p0.png", position);
        glint->setScale(scale);
        glint->setOpacity(0);
        // The delay is inside the loop and so comes back in every round: the rounds last 1.08,
        // 1.26 and 1.38 s, and the glints drift out of step.
        glint->runAction(loop({act::wait(delay), act::fadeIn(0.18f), act::fadeOut(0.18f), act::wait(0.6f)}));
    }
    return glints;
}

} // namespace

void PlayScene::playAnimationSpawn(int id)
{
    const CharacterType type = board.getCharacter(id).type;
    if (std::ranges::find(SPAWNING_TYPES, type) == SPAWNING_TYPES.end())
        return;

    Node* enemy = characterNodes.at(id);
    // The enemy swells from its normal size to 1.2 times that at 300 ms, and is back at 600 ms.
    animate(enemy, 600, [](Node* node, float p) {
        node->setScale(CHARACTER_SCALE * along(p, 1, {{0.5f, 1.2f}, {1, 1}}));
    });

    Node* layer = getBoardLayer(LAYER_EFFECT);
    // The outline lies in the effect layer and not on the enemy, so it does not share the swelling
    // above. Place and rotation are copied once; it does not follow an enemy that moves on.
    Node* outline =
        addSprite(layer, plib::make_str("ani_spawn_a%0.png", type - CHAR_WALKER), enemy->getPosition());
    outline->setScale(0);
    outline->setRotation(enemy->getRotation());
    animateAndRemove(outline, INTRO_MS, [](Node* node, float p) {
        node->setScale(intpolu(0, 1, p));
        motion::setOpacity(node, intpol(OPAQUE, 0, p));
    });
    addAt(layer, createParticleSpawn(), enemy->getPosition());
}

// Called once per phase, with nothing kept in between: whatever a phase starts must end by itself.
// Other phases do nothing.
void PlayScene::playAnimationAttackLinear(Node* enemy, int phase)
{
    if (phase == PHASE_BEGIN) {
        animateAndRemove(
            addSprite(enemy, "ani_laser_a0.png", {0, 40}), LASER_WARNING_MS, [](Node* charge, float p) {
                constexpr float FLATTENS = 0.65f;
                // Nothing changes for the first 975 ms; then the charge is drawn out to five times
                // its width while its height shrinks to nothing.
                charge->setScale(along(p, 1, {{FLATTENS, 1}, {1, 5}}), along(p, 1, {{FLATTENS, 1}, {1, 0}}));
            });
        animateAndRemove(
            layAlongHeading(createLaserWarning(), enemy), LASER_WARNING_MS, [](Node* strip, float p) {
                // The strip blinks: full at about 500 ms, gone at 990 ms, and full again when the
                // warning ends.
                motion::setOpacity(strip, along(p, 0, {{0.33f, OPAQUE}, {0.66f, 0}, {1, OPAQUE}}));
            });
    } else if (phase == PHASE_STRIKE) {
        Node* beam = layAlongHeading(createLaser(), enemy);
        beam->setScaleY(0);
        animateAndRemove(beam, LASER_BEAM_MS, [](Node* node, float p) {
            // The beam opens within 100 ms and takes the other 400 ms to close.
            node->setScaleY(along(p, 0, {{0.2f, 1, intpolu}, {1, 0, intpold}}));
        });
    }
}

/// Lays a strip across the screen, over the row or the column in which the enemy is heading.
Node* PlayScene::layAlongHeading(Node* strip, const Node* enemy)
{
    // Heading right, left, up and down, an enemy is rotated by -90, 90, 180 and 0, which gives the
    // strip 0, 180, 270 and 90. The multiples of 180 are thus the horizontal ones.
    strip->setRotation(enemy->getRotation() + 90);
    const bool horizontal = plib::fdevided(strip->getRotation(), 180);
    const Vec2 middle = engine::visibleSize().center();
    return addAt(getBoardLayer(LAYER_TOP), strip,
                 horizontal ? Vec2(middle.x, enemy->getY()) : Vec2(enemy->getX(), middle.y));
}

void PlayScene::playAnimationAttackRadius(Node* enemy, int phase)
{
    playRadiusEffect(enemy, phase, {1, 1, 1, 0.5f});
}

void PlayScene::playAnimationDecelRadius(Node* enemy, int phase)
{
    playRadiusEffect(enemy, phase, {0.5f, 0.5f, 0.5f, 0.5f});
}

void PlayScene::playAnimationCurseRadius(Node* enemy, int phase)
{
    playRadiusEffect(enemy, phase, {1, 0, 1, 0.5f});
}

void PlayScene::playRadiusEffect(Node* enemy, int phase, engine::ColorF color)
{
    if (phase == PHASE_BEGIN) {
        // The tag is how the strike, a separate call, finds the mark again.
        addAtCenter(enemy, sxlib::createTextLabel("!", 64, engine::WHITE))->setTag(TAG_ATTACK_MARK);
    } else if (phase == PHASE_STRIKE) {
        enemy->removeChildByTag(TAG_ATTACK_MARK);
        // The disc is left where the enemy stood at the strike, and does not move with it.
        Node* disc = Helper::createRegularPolygon(STRIKE_RADIUS, 20, color);
        addAt(getBoardLayer(LAYER_TOP), disc, enemy->getPosition())->runAction(fadeAway(0.5f));
    }
}

// `corner` must be 0 to 3, as it indexes `CORNERS`. The frost comes in from that corner, is whole
// after `FROST_SPREAD_MS`, and then fades.
void PlayScene::playAnimationFreezeBridge(int bridge, int corner)
{
    const Node* bridgeNode = bridgeNodes.at(bridge);
    Node* layer = getBoardLayer(LAYER_EFFECT);

    Node* glints = addAt(layer, createFrostGlints(), bridgeNode->getPosition());
    glints->setZ(FROST_Z);
    // Positive rotation is clockwise, while the corners are numbered anticlockwise, hence the
    // minus. For corner 1 the glint at (25, 35) comes to lie at (-35, 25).
    glints->setRotation(-90.f * static_cast<float>(corner));
    // The glints flash in endless loops, so they have to be taken away by time.
    after(glints, GLINTS_MS, [glints] { glints->removeFromParent(); });

    // The rotation is captured by value now. The second frost is made 600 ms later and must lie
    // just as the first did, even if the bridge has turned since.
    const auto addFrost = [rotation = bridgeNode->getRotation() + 90](Node* parent, Vec2 position) {
        Node* frost = addSprite(parent, "ani_freeze_a0.png", position);
        frost->setRotation(rotation);
        frost->setZ(FROST_Z);
        return frost;
    };

    Panel* panel = Panel::create(FROST_SIZE);
    addFrost(panel, {});
    auto* view = sxlib::ClippingView::create(FROST_SIZE, panel, FROST_WINDOW.data(), FROST_WINDOW.size());
    addAt(layer, view, bridgeNode->getPosition())->setZ(FROST_Z);
    const auto spread = [view, entry = CORNERS.at(corner)](Node*, float p) {
        view->setWindowPos(entry * intpol(FROST_REACH, 0, p), true);
    };
    // A clip costs draw calls of its own, so a plain sprite takes over once the window hides nothing.
    animate(view, FROST_SPREAD_MS, spread, [=, this] {
        // The new frost takes its place from the view, so it has to be added before the view is
        // removed; that way no frame is without frost either.
        animateAndRemove(addFrost(layer, view->getPosition()), FROST_THAW_MS,
                         [](Node* frost, float p) { motion::setOpacity(frost, intpold(OPAQUE, 0, p)); });
        view->removeFromParent();
    });
}

void PlayScene::playAnimationWarp(Node* enemy, const Point& direction)
{
    enemy->setRotation(sxlib::toDegree(direction.angle()) - 90);
    // The enemy vanishes at once and comes back over half a second. Its position is left to
    // `mirrorCharacters`.
    enemy->setOpacity(0);
    enemy->runAction(act::fadeIn(0.5f));
}

// Takes the id and not the node, because the picture is turned only when the alert is over. The
// character must still have its node then, 500 ms later.
void PlayScene::playAnimationAlert(int id)
{
    const Node* enemy = characterNodes.at(id);
    // The bubble stays where the enemy was when the alert began.
    Node* bubble = addAt(getBoardLayer(LAYER_TOP), Node::create(), enemy->getPosition() + Vec2(0, 50));
    addSprite(bubble, "ani_alert_p1.png");
    Node* mark = addSprite(bubble, "ani_alert_p0.png");
    const auto rise = [](Node* node, float p) {
        node->setY(intpol(-5, 5, p));
        motion::setOpacity(node, intpold(0, OPAQUE, p));
    };
    // Only the mark is animated, but it ends by removing the bubble, its parent, and so goes with
    // it.
    animate(mark, 500, rise, [this, bubble, id] {
        bubble->removeFromParent();
        // Not simply half a turn: a bridge may have carried the enemy round meanwhile.
        setCharacterDirection(id);
    });
}
