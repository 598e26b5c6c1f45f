// The game's own three tutorial maps, played as their hints say.

#include "Game/play/PlayRig.h"

#include "BuildSettings.h"
#include "Game/framework/Helper.h"
#include "engine/scene/Label.h"
#include "engine/scene/RadialTimer.h"

#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace test;
using namespace testing;

namespace {

class Tutorial : public PlayRig {
protected:
    using PlayRig::PlayRig;

    /// Starts the map, and presses everything in vain until the script halts the player.
    void watch()
    {
        start();
        const auto presses = heard("snd_reverse.mp3") + heard("snd_rotate.mp3");
        ASSERT_TRUE(game.runUntil([this] {
            if (!scene().isRunning())
                return true;
            for (const engine::Vec2 button : {REVERSE_BUTTON, ROTATE_BUTTON, PAUSE_BUTTON})
                game.tap(button);
            game.pressBack();
            return false;
        }));
        EXPECT_EQ(heard("snd_reverse.mp3") + heard("snd_rotate.mp3"), presses);
        EXPECT_EQ(scene().getModalCount(), 0);
    }

    /// The board stands, one hint shows, and only its button gets the script any further.
    void obey(HudId hint)
    {
        const bool reverse = hint == HUD_REVERSE_HINT;
        const int step = scene().getTutorialStep();
        game.tap(reverse ? ROTATE_BUTTON : REVERSE_BUTTON);
        game.run(5000);
        EXPECT_FALSE(scene().isRunning());
        EXPECT_TRUE(scene().getMarkedNode(hint)->isVisible());
        EXPECT_EQ(shown("tut_arrow0"), 1);
        EXPECT_THAT(layer(LAYER_DIALOG).getChildren(), IsEmpty());

        game.tap(reverse ? REVERSE_BUTTON : ROTATE_BUTTON);
        EXPECT_EQ(scene().getTutorialStep(), step + 1);
        game.step();
    }

    static void expectText(const char* textId)
    {
        EXPECT_THAT(shownTexts(scene()), Contains(Helper::getLocalizedText(textId)));
    }

    void finishMap(int nextMap)
    {
        runToClear();
        game.run(LEAVE_MS);
        ASSERT_EQ(scene().getLevelIndex(), nextMap);
    }
};

TEST_F(Tutorial, NewcomerWhoFollowsTheHintsEarnsTheFirstAchievement)
{
    openTutorial(0);
    expectText("your_character");
    watch();
    obey(HUD_REVERSE_HINT);
    expectText("tutevent1");
    EXPECT_EQ(shown("route_") + shown("eff_bridge_clockwise") + shown("eff_bridge_anticlockwise"), 0);
    EXPECT_EQ(shown("btn_rotate") + shown("btn_pause") + shown("ui_star"), 0);
    EXPECT_EQ(timeLabel(), "");
    finishMap(1);

    watch();
    EXPECT_GT(shown("route_"), 0);
    obey(HUD_ROTATE_HINT);
    expectText("tutevent2");
    finishMap(2);

    EXPECT_THAT(shownTexts(scene()), IsSupersetOf({"1ST", "2ND", "3RD"}));
    watch();
    obey(HUD_REVERSE_HINT);
    obey(HUD_ROTATE_HINT);
    expectText("tutevent3");
    EXPECT_EQ(shown("tut_arrow0"), 0);
    int stars = 0;
    for (const char* order : {"1ST", "2ND", "3RD"}) {
        ASSERT_TRUE(game.runUntil([&] { return scene().getStars() > stars; })) << order;
        const long long lifetimeMs = 4000 * (stars + 1);
        EXPECT_GE(lifetimeMs - scene().getElapsedTime(), 1400) << order << " leaves no time to spare";
        EXPECT_THAT(shownTexts(scene()), Not(Contains(order)));
        ++stars;
    }
    EXPECT_THAT(game.peer().signals, IsEmpty());

    runToClear();
    EXPECT_TRUE(game.savedRecords().achievementFlags.get(ACHIEVEMENT_TUTORIAL));
    EXPECT_THAT(game.peer().sent(plugin::SIGNAL_ACHIEVEMENT),
                ElementsAre(HasSubstr(settings::ACHIEVEMENT_IDS[ACHIEVEMENT_TUTORIAL])));
    EXPECT_EQ(records().getClearCount(), 0);

    game.run(5000);
    EXPECT_EQ(heard("snd_result_star.mp3"), 3);
    EXPECT_EQ(heard("snd_result_record.mp3"), 0);
    press(POPUP_KEY_PRIMARY, LEAVE_MS);
    EXPECT_EQ(place(), "levels");
}

TEST_F(Tutorial, BothButtonsAreFreeOnceTheyAreTaught)
{
    for (const int map : {1, 2}) {
        openTutorial(map);
        watch();
        if (map == 2)
            obey(HUD_REVERSE_HINT);
        obey(HUD_ROTATE_HINT);

        game.sounds().effects.clear();
        game.tap(REVERSE_BUTTON);
        game.tap(ROTATE_BUTTON);
        EXPECT_THAT(game.sounds().effects, ElementsAre("snd_reverse.mp3", "snd_rotate.mp3"));
        game.step();
        EXPECT_TRUE(scene().isRunning());
    }
}

TEST_F(Tutorial, DeathRestartsTheMapWithoutADialog)
{
    openTutorial(1, DEADLY_LEVEL);
    start();
    runToDeath();
    game.run(1000 + LEAVE_MS);
    EXPECT_FALSE(board().isDead());
    EXPECT_EQ(scene().getLevelIndex(), 1);
    EXPECT_TRUE(scene().isTutorial());
}

TEST_F(Tutorial, PlayerWhoStartsOnTheGoalIsHaltedOnlyAfterTheStartTap)
{
    openTutorial(1, R"(
        .

        .

        .

        .   .   .   .   .   .   +-P>+   +---+
                                |     H     |
        .   .   .   .   .   .   +---+   +---+)");
    EXPECT_EQ(scene().getTutorialStep(), 0);
    start();
    game.step();
    obey(HUD_ROTATE_HINT);
}

/// Something that the third map shows, by its box on the screen.
struct Mark {
    std::string name;
    engine::Rect box;
};

std::ostream& operator<<(std::ostream& out, const Mark& mark)
{
    const engine::Vec2 far = mark.box.farCorner();
    return out << mark.name << " at " << mark.box.origin.x << ".." << far.x << ", " << mark.box.origin.y
               << ".." << far.y;
}

Mark markOf(std::string name, const engine::Node& node)
{
    return {std::move(name), node.getWorldTransform().boundsOf({{}, node.getSize()})};
}

/// The third map in each language: the start prompt, the praise and its arrow, and the stars' order
/// labels and rings must each be seen whole, so none may lie on another.
class ThirdTutorialMap : public Tutorial, public WithParamInterface<const char*> {
protected:
    ThirdTutorialMap() : Tutorial({.locale = GetParam()}) {}

    /// Where the head of the praise's arrow ends, in its frame.
    static constexpr engine::Vec2 ARROW_TIP{47, 19};
    /// The points of a star reach this far from its middle.
    static constexpr float STAR_RADIUS = 28;
    /// Long enough for every star to bounce once.
    static constexpr int BOUNCE_FRAMES = 60;

    /// The order label that a node of the item layer carries, if it is a star's.
    static const engine::Label* orderOf(const engine::Node& item)
    {
        return item.getChildren().empty()
                   ? nullptr
                   : dynamic_cast<const engine::Label*>(item.getChildren().back().get());
    }

    /// The order label and the ring of each star that is still waiting.
    static std::vector<Mark> starMarks()
    {
        std::vector<Mark> marks;
        for (const engine::Node* star : layer(LAYER_ITEM).getChildren()) {
            const engine::Label* order = orderOf(*star);
            if (!order)
                continue;
            marks.push_back(markOf(order->getText(), *order));
            for (const engine::Node* ring : layer(LAYER_EFFECT).getChildren()) {
                if (dynamic_cast<const engine::RadialTimer*>(ring) &&
                    ring->getPosition() == star->getPosition())
                    marks.push_back(markOf("the ring of " + order->getText(), *ring));
            }
        }
        return marks;
    }

    /// The middle of the star with this order label.
    static engine::Vec2 middleOfStar(const std::string& text)
    {
        for (const engine::Node* star : layer(LAYER_ITEM).getChildren()) {
            if (const engine::Label* order = orderOf(*star); order && order->getText() == text)
                return star->toWorld(star->getSize().center());
        }
        throw std::runtime_error("No star is labelled " + text);
    }

    /// The pairs that lie on each other, but for the one that may.
    static std::vector<std::string> meetings(const std::vector<Mark>& marks,
                                             std::pair<std::string, std::string> allowed = {})
    {
        std::vector<std::string> found;
        for (std::size_t i = 0; i < marks.size(); ++i) {
            for (std::size_t j = i + 1; j < marks.size(); ++j) {
                const std::pair names{marks[i].name, marks[j].name};
                const bool mayMeet = names == allowed || names == std::pair{allowed.second, allowed.first};
                if (!mayMeet && !marks[i].box.intersection(marks[j].box).isEmpty())
                    found.push_back(PrintToString(marks[i]) + " and " + PrintToString(marks[j]));
            }
        }
        return found;
    }
};

TEST_P(ThirdTutorialMap, ShowsItsPromptItsPraiseAndItsStarsApart)
{
    openTutorial(2);
    ASSERT_TRUE(game.runUntil([] { return scene().getModalCount() == 1; }));
    const engine::Node& prompt = *layer(LAYER_DIALOG).getChildren().at(0)->getChildren().back();
    for (int frame = 0; frame < BOUNCE_FRAMES; ++frame) {
        std::vector<Mark> marks = starMarks();
        EXPECT_EQ(marks.size(), 6u);
        marks.push_back(markOf("the start prompt", prompt));
        ASSERT_THAT(meetings(marks), IsEmpty()) << "in frame " << frame << " of the prompt";
        game.step();
    }

    watch();
    obey(HUD_REVERSE_HINT);
    obey(HUD_ROTATE_HINT);
    const engine::Node* praise = layer(LAYER_INTERFACE).findChild(HUD_TUTORIAL_MESSAGE);
    ASSERT_NE(praise, nullptr);
    const auto& text = dynamic_cast<const engine::Label&>(*praise->getChildren().at(0));
    const engine::Node& arrow = *praise->getChildren().at(1);
    ASSERT_EQ(text.getText(), Helper::getLocalizedText("tutevent3"));

    const engine::Vec2 tip = arrow.toWorld(ARROW_TIP);
    const engine::Vec2 first = middleOfStar("1ST");
    EXPECT_LE((tip - first).length(), STAR_RADIUS) << "the arrow ends at " << tip.x << ", " << tip.y
                                                   << ", the first star is at " << first.x << ", " << first.y;

    // The praise floats up as it fades; meanwhile the first star is taken, and the others bounce.
    for (int frame = 0; layer(LAYER_INTERFACE).findChild(HUD_TUTORIAL_MESSAGE); ++frame) {
        std::vector<Mark> marks = starMarks();
        marks.push_back(markOf("the praise", text));
        marks.push_back(markOf("the arrow", arrow));
        ASSERT_THAT(meetings(marks, {"the arrow", "the ring of 1ST"}), IsEmpty())
            << "in frame " << frame << " of the praise";
        game.step();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, ThirdTutorialMap, Values("en", "fr", "de", "ja", "pt", "es"),
                         [](const auto& test) { return std::string(test.param); });

} // namespace
