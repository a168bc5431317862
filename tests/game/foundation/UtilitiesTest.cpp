/*
 * Checks the general helpers: an unordered array that may change during a walk, and functions that
 * format numbers, times and versions or set layers. The array tests run without an engine, and
 * their steps build on one list, so each expectation depends on the changes before it. The others
 * use the engine fixture, for its clock and for building scene objects.
 */
#include <gmock/gmock.h>

#include "engine/core/Format.h"
#include "game/foundation/util/FastArray.h"
#include "game/foundation/util/TimeUtil.h"
#include "game/foundation/util/ZubUtils.h"
#include "tests/support/EngineTest.h"

namespace tests {
namespace {

using namespace engine;
using testing::ElementsAre;
using UtilitiesTest = EngineTest;

/// What a walk yields when `change` runs at its first item.
std::vector<int> Walk(
    FastArray<int>& list, const std::function<void()>& change = [] {}) {
    std::vector<int> seen;
    for (const int item : list) {
        // The change runs before the first item is recorded, and that item was already copied out
        // of the list, so it is reported even if the change removes it.
        if (seen.empty()) change();
        seen.push_back(item);
    }
    return seen;
}

TEST(FastArrayTest, FillsAGapWithTheLastItemAndReusesItsSlot) {
    FastArray<int> list(std::vector{1, 2, 3});
    // The last item, 3, moves into slot 0, leaving 3, 2. Index 2 is then past the count, so the
    // second removal does nothing, yet the freed slot can still be read and holds 0.
    list.RemoveAt(0);
    list.RemoveAt(2);
    EXPECT_THAT(Walk(list), ElementsAre(3, 2));
    EXPECT_EQ(list[2], 0);

    // The 2 is already present and is skipped; 4 takes the freed slot. Index 3 lies beyond the
    // storage and throws.
    list.AddRangeOnce(std::vector{2, 4});
    EXPECT_THAT(Walk(list), ElementsAre(3, 2, 4));
    EXPECT_THROW(list[3], std::out_of_range);

    EXPECT_FALSE(list.Remove(9));
    EXPECT_TRUE(list.Remove(4));
    // The third pop meets an empty list and returns 0, and the count does not drop below zero.
    for (const int popped : {2, 3, 0}) EXPECT_EQ(list.Pop(), popped);
    EXPECT_EQ(list.Count(), 0);
}

TEST(FastArrayTest, MayChangeWhileItIsWalked) {
    FastArray<int> list(std::vector{1, 2});
    // A walk fixes its length at the start. The added 3 is therefore not visited, and after the
    // removal the third step still happens and reads the cleared slot as 0. Clear is the exception
    // and ends the walk.
    EXPECT_THAT(Walk(list, [&] { list.Add(3); }), ElementsAre(1, 2));
    EXPECT_THAT(Walk(list, [&] { list.RemoveAt(1); }), ElementsAre(1, 3, 0));
    EXPECT_THAT(Walk(list, [&] { list.Clear(); }), ElementsAre(1));
}

TEST_F(UtilitiesTest, LargeNumbersAreShortened) {
    // Shortening starts at 100000, and a unit is kept up to four digits: 9999000 is still 9999k,
    // while 1e7 becomes 10m. Trailing zeros are dropped. 100.25 is an exact tie and goes to the
    // even digit, giving 100.2.
    const std::tuple<double, int, const char*> cases[] = {
        {0, 2, "0"},           {99999, 2, "99999"},   {100000, 2, "100k"},     {123456, 1, "123.5k"},
        {100250, 1, "100.2k"}, {9999000, 0, "9999k"}, {1e7, 1, "10m"},         {2.5e9, 2, "2.5b"},
        {3e12, 1, "3t"},       {4e15, 1, "4q"},       {1.8446e19, 2, "18.45s"}};
    for (const auto& [value, digits, text] : cases) EXPECT_EQ(ZubUtils::ConvertIntToString(value, digits), text);
}

TEST_F(UtilitiesTest, CountdownsAreCutToWholeSecondsAndPadded) {
    EXPECT_EQ(ZubUtils::FormatTime_MM_SS(3725), "62:05");
    EXPECT_EQ(ZubUtils::FormatTime_HH_MM_SS(36000), "10:00:00");

    const DateTime start = TimeUtil::GetNowTime();
    Advance(1.5);
    // 3727 - 1.5 = 3725.5 is cut to 3725. Cutting goes towards zero, so -1.5 gives -1 and not -2.
    EXPECT_EQ(TimeUtil::GetTimeIntervalInt(start, 3727), 3725);
    EXPECT_EQ(TimeUtil::GetTimeIntervalInt(start, 0), -1);
    EXPECT_EQ(TimeUtil::GetTimeIntervalInt(DateTime{}, 60), INT32_MIN);
}

TEST_F(UtilitiesTest, OnlyThreeNumbersMakeAVersion) {
    // Each part gets four decimal digits: 1 * 100000000 + 2 * 10000 + 3. Zero is the answer for
    // text that is not three plain numbers.
    EXPECT_EQ(ZubUtils::GetVersionCode("1.2.3"), 100020003u);
    for (const char* text : {"", "1.1", "1.1.1.1", "1.x.0", "1.-1.0"})
        EXPECT_EQ(ZubUtils::GetVersionCode(text), 0u) << text;
}

TEST_F(UtilitiesTest, ALayerChangeSkipsInactiveBranches) {
    SceneObject* root =
        Build(R"({"children": [{"name": "On", "children": [{"name": "Deep"}]}, {"name": "Off", "active": false}]})");
    ZubUtils::ChangeLayer(root, 7);
    EXPECT_EQ(root->Require("On/Deep")->Layer(), 7);
    EXPECT_EQ(root->Require("Off")->Layer(), 0);
}

}  // namespace
}  // namespace tests
