/*
 * Lays out the dialogs shown before and after a level, all on the same frame image. The clear and
 * fail dialogs start from `createResultStage`, which leaves its lit stars transparent, while the
 * play dialog shows its stars at once. Helpers place the parts on the frame or in the record box,
 * and whatever the scene has to reach later is registered with the root panel under a key.
 */
#include "Game/framework/Popup.h"

#include "Game/framework/Helper.h"
#include "Game/framework/Motion.h"
#include "Game/framework/PopupParts.h"
#include "engine/scene/ParticleEmitter.h"
#include "plib/Format.h"

using engine::Node;
using engine::Sprite;
using engine::Vec2;
using sxlib::Button;
using sxlib::DockingAxis;
using namespace popup;

namespace {

constexpr const char* FRAME = "dlg_frame_play.png";

// `position` is in the frame's own coordinates, not counted from its middle as most offsets here
// are.
struct StarSlot {
    Vec2 position;
    float scale = 1;
};
// The outer slots lie 115 to either side of the middle one, 50 less in y, at nine tenths of its
// size.
constexpr std::array<StarSlot, 3> STAR_SLOTS{{{{225, 370}, 0.9f}, {{340, 420}, 1}, {{455, 370}, 0.9f}}};

constexpr float RECORD_BOX_Y = 235;
// The two lines of the record box, from its middle.
constexpr Vec2 CAPTION_LINE{0, 18};
constexpr Vec2 SCORE_LINE{0, -12};
constexpr float SCORE_SCALE = 0.7f;

constexpr float ACTION_BUTTON_Y = 110;
constexpr float ACTION_BUTTON_SPREAD = 145;

// 15 / 0.65 is about 23 particles a second. With a life of 0.65 s, new ones appear as fast as old
// ones end, which holds the number near 15.
constexpr engine::ParticleSettings NEW_RECORD_SPARKS{
    .totalParticles = 15,
    .emissionRate = 15 / 0.65f,
    .life = 0.65f,
    .angleVariance = 360,
    .speed = 300,
    .speedVariance = 100,
    .radialAcceleration = -500,
    .tangentialAcceleration = -80,
    .startSize = 23,
    .startSpin = 40,
    .startSpinVariance = 40,
    .startColorVariance = {0, 0.75f, 0.75f, 0},
    .endColor = {1, 1, 1, 0},
    .additive = true,
};

Sprite* addStar(Node* frame, const StarSlot& slot, bool lit)
{
    Sprite* star = addAt(frame, lit ? createOnImage("dlg_star") : createOffImage("dlg_star"), slot.position);
    star->setScale(slot.scale);
    return star;
}

/// Gives the inner box, which takes the contents.
Node* addRecordBox(Node* frame)
{
    auto* border = addSprite(frame, "dlg_border_a1.png", {frame->getSize().width / 2, RECORD_BOX_Y});
    return addSpriteAtCenter(border, "dlg_border_c.png");
}

void addLine(Node* box, const char* textId, int fontSize, Vec2 offset = {})
{
    addAtCenter(box, sxlib::createTextLabel(Helper::getLocalizedText(textId), fontSize, engine::WHITE),
                offset);
}

/// `x` counts from the middle of the frame.
Button* addActionButton(Node* frame, const char* icon, float x = 0)
{
    return addAt(frame, createActionButton(icon), {frame->getSize().width / 2 + x, ACTION_BUTTON_Y});
}

Button* addSideButton(Node* frame, const char* icon, DockingAxis side, Vec2 margin)
{
    // This image is made only to read its size and is not added to any node.
    const engine::Size size = createOnImage("dlg_btn_side")->getSize();
    return addDocked(frame, createIconButton(size, "dlg_btn_side", icon), side | DockingAxis::Bottom, margin);
}

void showBestScore(Node* box, long long score)
{
    // A score of zero or less counts as no record yet, and one line replaces both caption and
    // number.
    if (score <= 0) {
        addLine(box, "norecord", 24);
        return;
    }
    addLine(box, "topscore", 18, CAPTION_LINE);
    addAtCenter(box, Helper::createFromImageFont(FONT_LEVEL_DIGIT, plib::make_str(score)), SCORE_LINE)
        ->setScale(SCORE_SCALE);
}

/// The title, and three dark slots whose lit stars wait to be stamped in.
Dialog createResultStage(const char* title)
{
    const Dialog dialog(FRAME);
    addAtCenter(dialog.frame, Helper::createFromImageFont(FONT_PLANET, title), {0, 220})->setScale(0.85f);

    int key = POPUP_KEY_SLOT;
    for (const StarSlot& slot : STAR_SLOTS) {
        // The lit star is a child of the dark one, so it shares the slot's place and scale. Its
        // own scale stays free for an animation that ends at 1.
        Sprite* lit = addAtCenter(addStar(dialog.frame, slot, false), createOnImage("dlg_star"));
        lit->setZ(1);
        lit->setOpacity(0);
        // The keys follow the order of `STAR_SLOTS`: `POPUP_KEY_SLOT` + 0 to + 2.
        dialog.root->addMarkedNode(key++, lit);
    }
    return dialog;
}

void addNewRecordEffect(Panel* root, Node* box)
{
    Node* effect = addAt(box, Node::create(), {box->getSize().width - 30, box->getSize().height / 2});
    // Ring, sparks and icon all hang on this node, so showing it brings up the whole effect.
    effect->setVisible(false);
    root->addMarkedNode(POPUP_KEY_EFFECT, effect);

    auto* ring = Sprite::createFromFrame("dlg_highscore_ani_a0.png");
    // One full turn every two seconds, without end.
    ring->runAction(motion::spin(2, 360));
    effect->addChild(ring);
    effect->addChild(engine::ParticleEmitter::create("dlg_highscore_ani_p0.png", NEW_RECORD_SPARKS));
    effect->addChild(Sprite::createFromFrame("dlg_highscore_icon.png"));
}

void addScorePlaces(Panel* root, Node* box)
{
    // Each place is an empty node with its own scale, so what the scene adds to it is scaled
    // along: the time to half, the score to 0.7 as in the play dialog.
    const auto addPlace = [&](int key, Vec2 offset, float scale) {
        Node* place = addAtCenter(box, Node::create(), offset);
        place->setScale(scale);
        root->addMarkedNode(key, place);
    };
    addPlace(POPUP_KEY_CLEAR_CAPTION, CAPTION_LINE, 1);
    // The time shares the caption's line, 110 to the side: {110, 18} from the middle of the box.
    addPlace(POPUP_KEY_CLEAR_TIME, CAPTION_LINE + Vec2(110, 0), 0.5f);
    addPlace(POPUP_KEY_CLEAR_SCORE, SCORE_LINE, SCORE_SCALE);
}

} // namespace

Panel* Popup::createPlayDialog(int level, int stars, long long score)
{
    const auto [root, frame] = Dialog(FRAME);
    // `level` counts from 0, so level 0 is titled "LEVEL 1".
    addAtCenter(frame, Helper::createFromImageFont(FONT_PLANET, plib::make_str(u"LEVEL %0", level + 1)),
                {0, 210});

    auto* close = Button::create(Sprite::createFromFrame("dlg_btn_close.png"));
    root->addInteractiveNode(POPUP_KEY_PRIMARY,
                             addDocked(frame, close, DockingAxis::Right | DockingAxis::Top, {-20, -20}));

    // With `stars` at 2, slots 0 and 1 are lit and slot 2 stays dark; at 0 all three are dark.
    for (int i = 0; i < std::ssize(STAR_SLOTS); ++i)
        addStar(frame, STAR_SLOTS[i], i < stars);
    showBestScore(addRecordBox(frame), score);

    root->addInteractiveNode(POPUP_KEY_CONFIRM, addActionButton(frame, "icon_action_play.png"));
    root->addInteractiveNode(POPUP_KEY_LEVEL_LEADERBOARD,
                             addSideButton(frame, "dlg_icon_leaderboard.png", DockingAxis::Left, {60, 30}));
    root->addInteractiveNode(POPUP_KEY_LEVEL_SKIP,
                             addSideButton(frame, "dlg_icon_skip.png", DockingAxis::Right, {-60, 30}));
    return root;
}

Panel* Popup::createClearDialog(int /*stars*/, int kind, long long /*score*/)
{
    const auto [root, frame] = createResultStage("CLEAR");
    Node* box = addRecordBox(frame);
    if (kind == CLEAR_TUTORIAL) {
        addLine(box, "tutclear1", 20, CAPTION_LINE);
        // The negated offset mirrors the first line: {0, 18} above gives {0, -18} here.
        addLine(box, "tutclear2", 16, -CAPTION_LINE);
    }
    if (kind == CLEAR_NEW_RECORD)
        addNewRecordEffect(root, box);
    // A new record gets the effect as well as the places. A `kind` outside the enum leaves the box
    // empty.
    if (kind == CLEAR_NEW_RECORD || kind == CLEAR_PLAIN)
        addScorePlaces(root, box);

    addControl(root, POPUP_KEY_PRIMARY, addActionButton(frame, "icon_action_ok.png"));
    return root;
}

Panel* Popup::createDeadDialog(int)
{
    const auto [root, frame] = createResultStage("FAIL");
    addLine(addRecordBox(frame), "fail_title", 24);
    // Quit and retry stand 145 to either side of the frame's middle, where the clear dialog has
    // its single button.
    addControl(root, POPUP_KEY_DEAD_QUIT,
               addActionButton(frame, "icon_action_quit.png", -ACTION_BUTTON_SPREAD));
    addControl(root, POPUP_KEY_DEAD_RETRY,
               addActionButton(frame, "icon_action_retry.png", ACTION_BUTTON_SPREAD));
    return root;
}
