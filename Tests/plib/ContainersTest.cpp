#include "plib/Bag.h"
#include "plib/BitArray.h"
#include "plib/Enumerable.h"
#include "plib/ObservableProperty.h"
#include "support/Throws.h"

#include <set>

using namespace plib;
using testing::ElementsAre;

TEST(Random, StaysInItsRangeAndReachesBothEnds)
{
    std::set<unsigned> drawn;
    for (int i = 0; i < 200; ++i) {
        drawn.insert(plib::rand(2));
        EXPECT_THAT(randf(-3), testing::AllOf(testing::Le(0), testing::Gt(-3)));
    }
    EXPECT_THAT(drawn, ElementsAre(0, 1, 2));
}

TEST(Bag, GivesEachElementOnceInAnotherOrder)
{
    Bag<int> bag;
    std::vector<int> pushed;
    std::vector<int> popped;
    for (int i = 0; i < 20; ++i)
        bag.push(pushed.emplace_back(i));
    while (!bag.empty())
        popped.push_back(bag.pop());

    EXPECT_THAT(popped, testing::UnorderedElementsAreArray(pushed));
    EXPECT_NE(popped, pushed);
    EXPECT_ERROR(bag.pop(), "Bag::pop() Bag is empty!");
}

TEST(BitArray, UsesEveryBitAndNoOther)
{
    BitArray<long long> flags;
    flags.deserialize(5);
    flags.set(63);
    flags.clear(0);
    EXPECT_EQ(flags.serialize(), LLONG_MIN + 4);
    EXPECT_TRUE(flags.get(63));
    EXPECT_THROW(flags.set(64), std::out_of_range);
    EXPECT_THROW(BitArray<int>().get(32), std::out_of_range);
    EXPECT_THROW(BitArray<int>().get(-1), std::out_of_range);
}

TEST(ObservableProperty, ReportsEveryAssignmentToTheFirstSubscriberOfAnId)
{
    ObservableProperty<int> property;
    std::vector<int> seen;
    EXPECT_TRUE(property.subscribe(1, [&](int value) { seen.push_back(value); }));
    EXPECT_FALSE(property.subscribe(1, [&](int) { seen.push_back(-1); }));
    property = 4;
    property = 4;
    EXPECT_THAT(seen, ElementsAre(4, 4));
}

TEST(Enumerable, WalksItsOwnCopyOnce)
{
    std::vector<int> source{1, 2, 3};
    const Enumerable<int> sequence(source);
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the copy is what is tested.
    const Enumerable<int> copy = sequence;
    source.clear();

    std::vector<int> walked;
    for (const int element : sequence)
        walked.push_back(element);
    EXPECT_THAT(walked, ElementsAre(1, 2, 3));
    EXPECT_TRUE(copy.empty());
}
