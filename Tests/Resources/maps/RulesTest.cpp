// The checks on levels must themselves notice a bad one.

#include "Resources/maps/Rules.h"

#include "support/TestLevel.h"
#include "support/Text.h"

#include <gmock/gmock.h>

namespace levels {
namespace {

using test::replaced;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

// Breaks no rule as a level of the first planet. The cases below each alter a piece of it, or its
// place or name, to bring out one particular fault.
constexpr const char* SOUND = R"(
    .   .   +-P>+---+-*-+   +---+-*-+
            |           |   |       |
    .   .   +   .   .   +   +   .   +
            |             H         Wv
    .   .   +   .   .   +   +   .   +
            |           |   |       *
    .   .   +---+---+---+   +---+---+)";

// The top is the height of the first row of points. SOUND has four rows, so with 8 the lowest lies
// at 5, and with 4 it lies at 1, down where the thumb buttons are.
Level draw(std::string_view drawing, int top = 8, const std::string& name = "single_0_0")
{
    return {name, test::levelFromDrawing(drawing, {.top = top})};
}

TEST(LevelRules, NameEachFaultOfALevel)
{
    // Checked first, as otherwise a fault found below might come from the drawing itself and not
    // from the change.
    EXPECT_THAT(findBrokenRules(draw(SOUND)), IsEmpty());

    const std::pair<Level, const char*> cases[] = {
        {draw(replaced(SOUND, "-*-", "---")), "the editor's check gives 6"},
        {draw(replaced(SOUND, "-*-", "-h-")), "is no star"},
        {draw(replaced(SOUND, "H", "=")), "without turning a bridge"},
        {draw(replaced(SOUND, "Wv", "Dv")), "cannot draw enemy 519"},
        {draw(replaced(SOUND, "Wv", "Gv")), "phantom belongs to a later planet"},
        {draw(replaced(SOUND, "---+-*-", "-*-+<W-")), "first two seconds"},
        {draw(SOUND, 8, "single_1_0"), "another planet's look"},
        {draw(SOUND, 8, "single_5_0"), "too few gems"},
        {draw(replaced(replaced(SOUND, "+---+---+---+", "+-*-+---+---+"), "-*-", "---"), 4),
         "star at (2.5, 1) is under a thumb button"},
        {draw(std::string(SOUND) + R"(

    .   .   .   +---+
                |   |
    .   .   .   +---+)"),
         "there is no way to"},
        {draw(replaced(SOUND, "  H  ", "| =  ")), "a path lies on a side of the bridge"},
    };
    // Looks for one line among the faults and not for the whole list, since a single change may
    // break several rules.
    for (const auto& [level, fault] : cases)
        EXPECT_THAT(findBrokenRules(level), Contains(HasSubstr(fault)));
}

TEST(LevelRules, KnowPathsAgainWhenMirroredOrShifted)
{
    // SOUND with left and right swapped and, by its top of 6, two rows lower. The bridge also
    // stands the other way and the stars are gone, which must not matter.
    const Level mirrored = draw(R"(
    .   +-P>+---+   +---+---+---+
        |       |   |           |
    .   +   .   +   +   .   .   +
        |         =             |
    .   +   .   +   +   .   .   +
        |       |   |           |
    .   +---+---+   +---+---+---+)",
                                6);
    // The bridge joins the first and second rows here, not the second and third. Turned upside
    // down it would join the third and fourth, so no mirroring makes the two alike.
    const Level bridgeHigher = draw(R"(
    .   +-P>+---+   +---+---+---+
        |         =             |
    .   +   .   +   +   .   .   +
        |       |   |           |
    .   +   .   +   +   .   .   +
        |       |   |           |
    .   +---+---+   +---+---+---+)");

    EXPECT_TRUE(haveSamePaths(draw(SOUND), mirrored));
    EXPECT_FALSE(haveSamePaths(mirrored, bridgeHigher));
}

} // namespace
} // namespace levels
