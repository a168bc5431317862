/*
 * Checks the small helpers for rotations, saturating arithmetic, random ranges, numbers, line
 * wrapping and dates, each on its own and with no engine running, above all at their limits.
 */
#include <climits>

#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/core/Saturate.h"

namespace engine {
namespace {

TEST(MathTest, EulerAnglesApplyZThenXThenYInALeftHandedWorld) {
    EXPECT_LT(glm::distance(Euler(0, 90, 0) * kForward, kRight), 1e-5f);
    EXPECT_LT(glm::distance(Euler(90, 0, 0) * kForward, -kUp), 1e-5f);
    // Shows the order: Z takes right to up, X takes up to forward and Y takes forward back to
    // right. In the reverse order the result would be left.
    EXPECT_LT(glm::distance(Euler(90, 90, 90) * kRight, kRight), 1e-5f);
    // Angles come back within a full turn, so -15 returns as 345.
    EXPECT_LT(glm::distance(EulerAngles(Euler(30, -15, 10)), Vec3{30, 345, 10}), 1e-3f);
    // Looking straight up is the awkward case, as the direction then runs along the up axis.
    for (const Vec3 forward : {Vec3{1, 2, -3}, kUp})
        EXPECT_LT(glm::distance(LookRotation(forward) * kForward, Normalized(forward)), 1e-5f);
}

TEST(SaturateTest, StopsAtTheLimits) {
    EXPECT_EQ(SaturatingAdd(INT_MAX - 1, 5), INT_MAX);
    // Plain unsigned arithmetic would wrap round to a huge number here.
    EXPECT_EQ(SaturatingSub(3u, 5), 0u);
    EXPECT_EQ(SaturatingMul(-100'000, 100'000), INT_MIN);
    EXPECT_EQ(SaturatingCast<int>(3e9f), INT_MAX);
    // NaN lies in no range, and a plain cast of it to int is undefined, so it has a fixed answer.
    EXPECT_EQ(SaturatingCast<int>(NAN), 0);
    EXPECT_EQ(SaturatingCast<std::uint64_t>(-1), 0u);
}

TEST(RandomTest, IntegerRangesCoverAllButTheirUpperEnd) {
    RandomStream stream(1);
    int seen[4] = {};
    // The values -1, 0 and 1 land in slots 0 to 2. The fourth slot would catch the upper end, 2,
    // and must stay empty.
    for (int i = 0; i < 3000; ++i) ++seen[stream.Range(-1, 2) + 1];
    for (int value = 0; value < 3; ++value) EXPECT_NEAR(seen[value], 1000, 100);
    EXPECT_EQ(seen[3], 0);
}

TEST(FormatTest, ParsesOnlyWholeFiniteNumbers) {
    EXPECT_EQ(ParseNumber<int>(" +12 "), 12);
    EXPECT_EQ(ParseNumber<float>("-1.5"), -1.5f);
    // A fraction is no whole number, and the row of nines does not fit an int; neither may be cut
    // down to a value that does.
    for (const char* text : {"", "12a", "1.5", "99999999999", "+-1"}) EXPECT_FALSE(ParseNumber<int>(text)) << text;
    for (const char* text : {"nan", "inf", "1e999"}) EXPECT_FALSE(ParseNumber<double>(text)) << text;
}

TEST(FormatTest, WrapsLongLinesAtSpacesAndKeepsTheLineBreaks) {
    // The width of 7 includes the indent of two, so a continued line has room for 5: the 16
    // letters split into 7, 5 and 4. Letters are counted and not bytes, as é takes two bytes in
    // UTF-8. Spaces at a break vanish, those inside a line stay.
    const std::pair<const char*, const char*> cases[] = {
        {"one two three\nfour five", "one two\n  three\nfour\n  five"},
        {"seven77   x\n\na  b    cd", "seven77\n  x\n\na  b\n  cd"},
        {"abcdefghijklmnop", "abcdefg\n  hijkl\n  mnop"},
        {"ééé ééé ééé\nééééééééé ab", "ééé ééé\n  ééé\nééééééé\n  éé ab"},
        {"", ""},
    };
    for (const auto& [text, wrapped] : cases) EXPECT_EQ(WrapLines(text, 7, "  "), wrapped) << text;
}

TEST(DateTimeTest, TextRoundTripsAndImpossibleDatesAreRefused) {
    const DateTime leapDay = DateTime::FromUnixSeconds(1'709'251'199);
    EXPECT_EQ(leapDay.ToString(), "2024-02-29 23:59:59");
    EXPECT_EQ(DateTime::Parse("2024-02-29 23:59:59"), leapDay);
    // Date() is the start of the day, so this is 23 * 3600 + 59 * 60 + 59 seconds.
    EXPECT_EQ(leapDay.SecondsSince(leapDay.Date()), 86'399);
    // Far more seconds than the calendar holds end at its last moment and do not overflow.
    EXPECT_EQ(leapDay.AddSeconds(1e30).ToString(), "9999-12-31 23:59:59");
    for (const char* text : {"", "2023-02-29 10:00:00", "2024-02-29 23:59:59x", "0000-01-01 00:00:00"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;
}

}  // namespace
}  // namespace engine
