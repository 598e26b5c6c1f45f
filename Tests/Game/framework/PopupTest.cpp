/*
 * Builds the game's menus and dialogs and checks what they show and which keys their controls
 * answer with. Tests that touch a panel put it on a scene of its own through `open`, which makes
 * each control write its key to `answers`; the others read the panel as built. Texts are compared
 * as strings, but writing in an image font is made of sprites, so it is compared with a second
 * build of the same text.
 */
#include "Game/framework/Popup.h"
#include "Game/framework/FontId.h"
#include "Game/framework/Helper.h"
#include "LibSxkit/Button.h"
#include "LibSxkit/CheckBox.h"
#include "engine/scene/Sprite.h"
#include "support/BareScene.h"
#include "support/GameHarness.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

using testing::Contains;
using testing::ElementsAre;

namespace {

/// Whether two trees show the same parts of the same textures, as two builds of one text do.
bool looksAlike(const engine::Node* one, const engine::Node* other)
{
    const auto* sprite = dynamic_cast<const engine::Sprite*>(one);
    const auto* twin = dynamic_cast<const engine::Sprite*>(other);
    if (sprite && twin)
        return sprite->getFrame().texture == twin->getFrame().texture &&
               sprite->getFrame().rect == twin->getFrame().rect;
    return !sprite && !twin && std::ranges::equal(one->getChildren(), other->getChildren(), looksAlike);
}

// Searches the tree depth first, the root included. What is wanted should contain a sprite, since
// two plain nodes without children look alike.
bool holdsLookalike(const engine::Node* root, const engine::Node* wanted)
{
    return looksAlike(root, wanted) ||
           std::ranges::any_of(root->getChildren(),
                               [&](const engine::Node* child) { return holdsLookalike(child, wanted); });
}

class Popups : public testing::Test {
protected:
    Popups() { game.loadGame(); }

    /// Shows the panel in the middle of the screen, with every control writing its key to `answers`.
    Panel* open(Panel* panel)
    {
        auto* stage = test::BareScene::create();
        panel->setPosition(engine::visibleSize().center());
        stage->addChild(panel);
        stage->addSurfaceNode(SURFACE_MODAL_DIALOG, panel);
        game.show(stage);

        for (const auto& [key, control] : panel->getInteractiveMap()) {
            // The parameter is generic because buttons and check boxes pass different types to
            // their callbacks. The key is copied, as the callback outlives this loop. A control of
            // a third kind would make the cast to a reference throw.
            const auto answer = [this, key = key](auto*) { answers.push_back(key); };
            if (auto* button = dynamic_cast<sxlib::Button*>(control))
                button->onClick = answer;
            else
                dynamic_cast<sxlib::CheckBox&>(*control).onToggle = answer;
        }
        return panel;
    }

    static std::string text(const char* id) { return Helper::getLocalizedText(id); }

    test::LogCapture quiet;
    test::GameHarness game;
    std::vector<int> answers;
};

TEST_F(Popups, EachControlShowsItsIconAtItsPlaceAndAnswersUnderItsKey)
{
    // `place` is added to the panel's position to get the point to tap, so a control that has
    // moved away from it no longer answers.
    struct Control {
        int key;
        /// From the middle of the panel.
        engine::Vec2 place;
        const char* icon;
    };
    // `marked` tells whether a control's key also finds a marked node, which only the play
    // dialog's controls lack. It is looked at once for each control, so it has no effect in the
    // row without controls.
    const struct {
        Panel* (*build)();
        bool marked;
        std::vector<Control> controls;
    } cases[] = {
        {[] { return Popup::createTopMenu0(255); }, true, {}},
        {Popup::createLeftMenu,
         true,
         {{1300000, {0, -80}, "menu_music_off.png"}, {1300001, {0, 80}, "menu_sound_off.png"}}},
        {Popup::createExpandedMenu0,
         true,
         {{1300000, {0, -238}, "menu_option_off.png"},
          {1300001, {0, -80}, "menu_help_off.png"},
          {1300002, {0, 80}, "menu_music_off.png"},
          {1300003, {0, 238}, "menu_sound_off.png"}}},
        {Popup::createPauseMenu,
         true,
         {{1220000, {0, 238}, "menu_expand_off.png"},
          {1300003, {0, 119}, "menu_sound_off.png"},
          {1300002, {0, 0}, "menu_music_off.png"},
          {1300001, {0, -119}, "menu_restart_off.png"},
          {1300000, {0, -238}, "menu_back_off.png"}}},
        {[] { return Popup::createPlayDialog(0, 0, 0); },
         false,
         {{1220000, {290, 250}, "dlg_btn_close.png"},
          {1220001, {0, -190}, "icon_action_play.png"},
          {1300000, {-220, -220}, "dlg_icon_leaderboard.png"},
          {1310000, {220, -220}, "dlg_icon_skip.png"}}},
        {[] { return Popup::createClearDialog(3, CLEAR_NEW_RECORD, 1); },
         true,
         {{1220000, {0, -190}, "icon_action_ok.png"}}},
        {[] { return Popup::createDeadDialog(0); },
         true,
         {{1300000, {-145, -190}, "icon_action_quit.png"}, {1300001, {145, -190}, "icon_action_retry.png"}}},
        {[] { return Popup::createAlertPopupSimple("text"); },
         true,
         {{1220000, {0, -50}, "btn_alert_yes_off.png"}}},
        {[] { return Popup::createAlertPopupOkCancel("text"); },
         true,
         {{1220002, {-110, -50}, "btn_alert_no_off.png"}, {1220001, {110, -50}, "btn_alert_yes_off.png"}}},
    };
    for (const auto& [build, marked, controls] : cases) {
        const Panel* panel = open(build());
        // Comparing the number first catches a control that the table does not list.
        EXPECT_EQ(panel->getInteractiveMap().size(), controls.size());
        for (const auto& [key, place, icon] : controls) {
            SCOPED_TRACE(icon);
            EXPECT_THAT(test::shownImages(*panel->getInteractiveNode(key)), Contains(icon));
            EXPECT_EQ(panel->getMarkedNode(key) != nullptr, marked);

            answers.clear();
            // The control is pressed at its expected place and then through its key, so the key
            // must be written twice. The tap at (5, 5) lies off the panel and must add nothing.
            game.tap(panel->getPosition() + place);
            game.tapButton(key);
            game.tap({5, 5});
            EXPECT_THAT(answers, ElementsAre(key, key));
        }
    }
}

// The images ending in "off" and "on" show whether a finger is down, not whether the box is
// checked. What shows the unchecked state is the slash, which stays during the press and goes when
// the finger lifts.
TEST_F(Popups, ASoundSwitchIsSlashedUntilItIsChecked)
{
    const engine::Node* music = open(Popup::createLeftMenu())->getMarkedNode(POPUP_KEY_LEFT_MUSIC);
    EXPECT_THAT(test::shownImages(*music), ElementsAre("menu_music_off.png", "menu_unchecked.png"));

    const engine::Vec2 middle = test::middleOf(*music);
    game.touchDown(middle);
    EXPECT_THAT(test::shownImages(*music), ElementsAre("menu_music_on.png", "menu_unchecked.png"));
    game.touchUp(middle);
    EXPECT_THAT(test::shownImages(*music), ElementsAre("menu_music_off.png"));
}

TEST_F(Popups, TheLevelDialogShowsTheRecord)
{
    // The caption depends on the score alone: 1 point without stars is a record, while 3 stars
    // with -5 points are none. Negative star values light no star.
    const struct {
        int stars;
        long long score;
        int litStars;
        const char* caption;
    } cases[] = {
        {-3, 0, 0, "norecord"}, {-1, 1, 0, "topscore"}, {2, 2543, 2, "topscore"}, {3, -5, 3, "norecord"}};
    for (const auto& [stars, score, litStars, caption] : cases) {
        const Panel* dialog = Popup::createPlayDialog(16, stars, score);
        EXPECT_EQ(std::ranges::count(test::shownImages(*dialog), "dlg_star_on.png"), litStars);
        EXPECT_THAT(test::shownTexts(*dialog), ElementsAre(text(caption)));
    }
}

TEST_F(Popups, TitlesAndNumbersAreWrittenInTheirImageFonts)
{
    // Levels are counted from 0, so level 16 is titled "LEVEL 17".
    const struct {
        const Panel* panel;
        FontId font;
        const char* text;
    } cases[] = {
        {Popup::createPlayDialog(16, 2, 2543), FONT_PLANET, "LEVEL 17"},
        {Popup::createPlayDialog(16, 2, 2543), FONT_LEVEL_DIGIT, "2543"},
        {Popup::createClearDialog(3, CLEAR_PLAIN, 0), FONT_PLANET, "CLEAR"},
        {Popup::createDeadDialog(0), FONT_PLANET, "FAIL"},
        {Popup::createTopMenu0(255), FONT_LEVEL_DIGIT, "255"},
    };
    for (const auto& [panel, font, written] : cases)
        EXPECT_TRUE(holdsLookalike(panel, Helper::createFromImageFont(font, written))) << written;
}

TEST_F(Popups, TheResultDialogsMarkTheirStageByKind)
{
    // The second argument of `createClearDialog` is the kind. Kind 0 brings two texts, 1 an effect
    // and places, 2 only places, and a number outside these, such as 7, gives a plain dialog.
    const struct {
        const Panel* dialog;
        bool hasEffect;
        bool hasPlaces;
        std::vector<std::string> texts;
    } cases[] = {
        {Popup::createClearDialog(3, 0, 0), false, false, {text("tutclear1"), text("tutclear2")}},
        {Popup::createClearDialog(3, 1, 0), true, true, {}},
        {Popup::createClearDialog(3, 2, 0), false, true, {}},
        {Popup::createClearDialog(3, 7, 0), false, false, {}},
        {Popup::createDeadDialog(0), false, false, {text("fail_title")}},
    };
    for (const auto& [dialog, hasEffect, hasPlaces, texts] : cases) {
        EXPECT_EQ(test::shownTexts(*dialog), texts);
        // A key that the dialog lacks gives null. Where the effect exists it must start out
        // hidden.
        const engine::Node* effect = dialog->getMarkedNode(1320000);
        EXPECT_EQ(effect != nullptr, hasEffect);
        EXPECT_FALSE(effect && effect->isVisible());
        for (int i = 0; i < 3; ++i) {
            // These three nodes are required in every dialog of the table and start fully
            // transparent, while the places under 1330000 to 1330002 depend on the kind.
            EXPECT_EQ(dialog->getMarkedNode(1310000 + i)->getOpacity(), 0);
            EXPECT_EQ(dialog->getMarkedNode(1330000 + i) != nullptr, hasPlaces);
        }
    }
}

} // namespace
