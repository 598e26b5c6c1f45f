/*
 * Sits through the credits in a running game and checks that they hold the player until the text
 * has rolled to its end, and then lead to the grid of the planet kept in the shared data. The case
 * runs once for each way of leaving.
 */
#include "Game/framework/Scenes.h"
#include "Game/framework/SharedData.h"
#include "Game/menus/CreditScene.h"
#include "support/WholeGame.h"

#include <gmock/gmock.h>

using namespace test;
using namespace testing;

namespace {

/// The parameter is whether the player leaves by the button, or else by the back key.
class Credits : public TestWithParam<bool> {
protected:
    void tryToLeave()
    {
        if (GetParam())
            game.useControl(CreditScene::BUTTON_BACK);
        else
            game.goBack();
    }

    WholeGame game{Progress().totalStars(300).file()};
};

TEST_P(Credits, RollToTheirEndBeforeTheyLetThePlayerGo)
{
    game.goToLobby().fadeTo(scenes::createCreditScene);
    // The level choice that follows the credits reads this planet. With 300 stars it is open, as
    // the sixth planet needs 255.
    SharedData::instance()->insert(SharedData::CATEGORY, 5);
    const CreditScene& credits = game.await<CreditScene>();
    const engine::Node& roll = *credits.getLayer(LAYER_INTERFACE)->getChildren().back();
    EXPECT_THAT(shownTexts(roll), SizeIs(6 + 6 + 16));

    game.run(39'000);
    tryToLeave();
    // At 39 s the roll is still about 80 units short of its resting place at 0, so the attempt
    // must leave the same scene running.
    ASSERT_EQ(game.scene<CreditScene>(), &credits);
    EXPECT_NEAR(roll.getY(), -80, 2);

    game.stepBy(1500);
    game.settle();
    EXPECT_EQ(roll.getY(), 0);
    const engine::Node& button = game.control(CreditScene::BUTTON_BACK);
    EXPECT_EQ(middleOf(button), button.getSize().center());

    tryToLeave();
    const LevelScene& choice = game.await<LevelScene>();
    EXPECT_TRUE(choice.isZoomedIn());
    EXPECT_EQ(choice.getCurrentPlanet(), 5);
}

INSTANTIATE_TEST_SUITE_P(, Credits, Bool());

} // namespace
