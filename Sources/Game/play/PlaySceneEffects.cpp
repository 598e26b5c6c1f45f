// The effects of the player and its buffs, of the whole screen, and of the result's stamps.

#include "Game/play/PlayScene.h"

#include "Game/framework/Motion.h"
#include "engine/app/Director.h"
#include "engine/scene/Shape.h"
#include "engine/scene/StencilClip.h"
#include "plib/Format.h"
#include "plib/Random.h"

using engine::Node;
using engine::OPAQUE;
using plib::intpol;
using plib::intpold;
using plib::intpolu;
using namespace motion;
namespace act = engine::act;

namespace {

/// How long a shield or a magnet takes to come, and to go.
constexpr long long AURA_MS = 600;
// The same span for the actions, which count in seconds where animate() counts in milliseconds:
// 600 / 1000.f is 0.6. An integer divisor would give 0.
constexpr float AURA_SECONDS = AURA_MS / 1000.f;

// A step for animate(), whose closing call at progress 1 leaves the node at full size.
void growIn(Node* node, float p)
{
    node->setScale(intpolu(0, 1, p));
}

/// Drops in, bounces, and flattens into a line.
void updateStartBanner(Node* banner, float p)
{
    // Each pair is a progress and the value reached there, starting from 2. Over 1500 ms the
    // banner lands at 600 ms with scale 1, swells to 1.5 by 750 ms and is back at 1 by 900 ms.
    // From there the width grows to 10 while the height shrinks to 0.
    banner->setScale(along(p, 2, {{0.4f, 1}, {0.5f, 1.5f}, {0.6f, 1}, {1, 10}}),
                     along(p, 2, {{0.4f, 1}, {0.5f, 1.5f}, {0.6f, 1}, {1, 0}}));
    setOpacity(banner, along(p, 0, {{0.4f, OPAQUE}, {0.6f, OPAQUE}, {1, 0}}));
}

} // namespace

// The player's node is hidden rather than removed, and its position places the burst. It must
// therefore have been placed already, which the update(0) before playIntro() sees to.
void PlayScene::playAnimationBorn()
{
    Node* player = getPlayerNode();
    player->setVisible(false);
    addAt(getBoardLayer(LAYER_TOP), createParticleBorn(), player->getPosition());
    // As long as the intro itself, so the player appears as the intro ends.
    after(player, INTRO_MS, [this] { revealPlayer(); });
}

void PlayScene::playAnimationDead()
{
    getPlayerNode()->setVisible(false);
    addAt(getBoardLayer(LAYER_TOP), createParticleDead(), getPlayerNode()->getPosition());
}

void PlayScene::playAnimationTakeGem(const Point& place)
{
    // To be called while gemNodes still has the gem, since at() throws for a missing key.
    addAt(getBoardLayer(LAYER_TOP), createParticleTakeGem(), gemNodes.at(place.hash())->getPosition());
}

/// A new, empty node on the player, in place of any other with the tag.
Node* PlayScene::replaceAura(PlayTag tag)
{
    // Removing the old aura also ends the timed work on it. A shield that is fading out cannot
    // disturb one that has just been put on.
    playerMarkerB->removeChildByTag(tag);
    Node* aura = Node::create();
    playerMarkerB->addChild(aura, 0, tag);
    return aura;
}

void PlayScene::playAnimationShieldOn()
{
    Node* aura = replaceAura(TAG_SHIELD);
    aura->addChild(createParticleShieldOn());
    animate(addSprite(aura, "ani_shield.png"), AURA_MS, growIn);
}

void PlayScene::playAnimationShieldOff()
{
    Node* hole = engine::Shape::createCircle(100, 40);
    auto* clip = engine::StencilClip::create(hole);
    // Inverted, the stencil shows what lies outside the circle. As the hole grows from nothing to
    // 1.4 times its size, the shield is eaten away from the middle outwards.
    clip->setInverted(true);
    addSprite(clip, "ani_shield.png");

    Node* aura = replaceAura(TAG_SHIELD);
    aura->addChild(clip);
    aura->addChild(createParticleShieldOff());
    animateAndRemove(aura, AURA_MS, [hole, clip](Node*, float p) {
        hole->setScale(intpolu(0, 1.4f, p));
        clip->setScale(intpol(1, 1.2f, p));
    });
}

void PlayScene::playAnimationMagnetOn()
{
    Node* aura = replaceAura(TAG_MAGNET);
    aura->addChild(createParticleMagnetOn());
    Node* field = addSprite(aura, "ani_magnet0.png");
    // Turns only once it has grown; the aura then stays until replaceAura() is called with the
    // same tag.
    animate(field, AURA_MS, growIn, [field] { field->runAction(spin(1, 60)); });
}

void PlayScene::playAnimationMagnetOff()
{
    Node* aura = replaceAura(TAG_MAGNET);
    aura->addChild(createParticleMagnetOff());
    Node* field = addSprite(aura, "ani_magnet0.png");
    Node* wave = addSprite(aura, "ani_magnet1.png");
    wave->setScale(0);
    // Runs on actions while the field shrinks through animateAndRemove(). Both take 600 ms, so the
    // wave has faded when the aura is removed.
    wave->runAction(act::together({act::scaleTo(AURA_SECONDS, 1.5f), act::fadeOut(AURA_SECONDS)}));
    animateAndRemove(aura, AURA_MS, [field](Node*, float p) { field->setScale(intpold(1, 0, p)); });
}

void PlayScene::playAnimationShakeScreen()
{
    // Sets the height outright: 0 to -4 within 100 ms, and back to 0 by 200 ms. The scene is thus
    // expected to rest at 0.
    animate(this, 200, [](Node* scene, float p) { scene->setY(along(p, 0, {{0.5f, -4}, {1, 0}})); });
}

void PlayScene::playAnimationShakeDialog(Node* dialog)
{
    // The resting place is read once, so the dialog must not be moving when this is called. Each
    // jolt ends with a move to that place instead of a reverse step, so no error adds up. The
    // second starts half a turn further round, and the two take 0.1 seconds together.
    const auto joltAndReturn = [home = dialog->getPosition()](float leastAngle) {
        constexpr float STEP_SECONDS = 0.025f;
        return act::sequence({act::moveBy(STEP_SECONDS, polar(10, leastAngle + randomUpTo(0, 2))),
                              act::moveTo(STEP_SECONDS, home)});
    };
    dialog->runAction(act::sequence({joltAndReturn(0.15f * PI), joltAndReturn(1.15f * PI)}));
}

void PlayScene::playAnimationStamp(Node* node)
{
    animate(node, 500, [](Node* stamped, float p) { stamp(stamped, p, 0.85f, 0.8f); });
}

void PlayScene::playAnimationStampSplash(Node* node)
{
    after(node, 400, [node] {
        float angle = 0;
        for (int i = 0; i < 24; ++i) {
            const std::string frameName = plib::make_str("ani_star_p%0.png", plib::rand(2));
            // Each fleck lies between an eighth and a quarter of a turn beyond the last, so the 24
            // go round three to six times and spread to all sides without an even pattern.
            angle += PI / 4 + plib::randf(PI / 4);
            addFleck(node, frameName, 0.4f, polar(randomUpTo(300, 200), angle), node->getSize().center());
        }
    });
}

void PlayScene::playAnimationStart()
{
    Node* group = addAt(getBoardLayer(LAYER_TOP), Node::create(), engine::visibleSize().center());
    Node* banner = addSprite(group, "ani_start_a0.png");
    // Raised, because the flecks join the same group later and could else cover the banner.
    banner->setZ(1);
    // Applies the first step at once, so that the banner is not seen at its plain size before the
    // animation starts.
    updateStartBanner(banner, 0);
    animateAndRemove(group, 1500, [banner](Node*, float p) { updateStartBanner(banner, p); });

    // 600 ms is 0.4 of the banner's 1500 ms, the moment at which it lands.
    after(group, 600, [group] {
        for (int i = 0; i < 10; ++i) {
            const std::string frameName = plib::make_str("ani_start_p%0.png", plib::rand(2));
            addFleck(group, frameName, 0.6f, polar(400, plib::randf(2 * PI)));
        }
    });
}
