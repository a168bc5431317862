/*
 * Checks that the analytics file stays below its size limit, keeps a run of the newest events and
 * holds whole lines even when writing fails. The tests append numbered events and read the file
 * back as one JSON object a line, so a gap or a torn line shows up as a wrong number or a parse
 * error. Failures come from a missing folder or from a FaultyDisk handed to the AnalyticsFile.
 */
#include "device/standin/AnalyticsFile.h"

#include <filesystem>
#include <fstream>

#include "engine/net/OutsideJson.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FaultyDisk.h"

namespace tests {
namespace {

using AnalyticsFileTest = EngineTest;

// Gives the events in the order of the file. A line without an "event" throws at value(), while a
// file that cannot be opened gives an empty list.
std::vector<std::string> Events(const std::string& path) {
    std::vector<std::string> events;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) events.push_back(engine::OutsideJson(line).Text("event").value());
    return events;
}

TEST_F(AnalyticsFileTest, KeepsTheNewestWholeLinesUnderItsLimitAcrossRuns) {
    constexpr std::size_t kLimit = 1000;
    const std::string path = saveDir_.Path() + "/analytics.jsonl";
    int count = 0;
    for (int run = 0; run < 10; ++run) {
        // A new object for each run has to go on with the file the last one left. The count runs
        // on as well, to 90 after ten runs of nine events.
        device::AnalyticsFile file(path, kLimit);
        for (int i = 0; i < 9; ++i) {
            file.Append("usage", std::to_string(++count));
            ASSERT_LT(std::filesystem::file_size(path), kLimit);
        }
    }

    std::vector<int> kept;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);)
        kept.push_back(std::stoi(engine::OutsideJson(line).Text("event").value()));
    ASSERT_GE(kept.size(), 5u);
    EXPECT_EQ(kept.back(), count);
    // With 12 lines that end at 90, the first has to be 90 + 1 - 12 = 79: old events go from the
    // front and none from between.
    EXPECT_EQ(kept.front(), count + 1 - std::ssize(kept));
}

// The folder "missing" is never created, so both appends fail, yet only the first may warn.
TEST_F(AnalyticsFileTest, WarnsOnceWhenItCannotWrite) {
    device::AnalyticsFile file(saveDir_.Path() + "/missing/analytics.jsonl");
    file.Append("usage", "one");
    file.Append("usage", "two");
    EXPECT_EQ(log_.Count("Cannot write"), 1);
}

TEST_F(AnalyticsFileTest, ADiskThatFillsUpMidLineLeavesOnlyWholeLines) {
    constexpr std::size_t kLimit = 400;
    const std::string path = saveDir_.Path() + "/analytics.jsonl";
    const auto disk = std::make_shared<FaultyDisk>();
    disk->pieceSize = 16;
    const std::vector<std::string> all{"1", "2", "3", "4", "5", "6", "7", "8"};
    // Each round lets the disk fill one step later than the round before. The loop has no bound of
    // its own and ends once the last event gets through.
    for (int step = 1;; ++step) {
        SCOPED_TRACE(step);
        std::filesystem::remove(path);
        disk->Mend();
        device::AnalyticsFile file(path, kLimit, disk);
        // Written while the disk still works, so at least one line must survive whatever happens
        // afterwards.
        file.Append("usage", all[0]);
        disk->FillFrom(disk->steps + step);
        for (std::size_t event = 1; event < all.size(); ++event) file.Append("usage", all[event]);

        // Lines that do not parse would throw here, and the older half is dropped at the fifth.
        const std::vector<std::string> kept = Events(path);
        ASSERT_FALSE(kept.empty());
        const auto first = std::ranges::find(all, kept.front());
        // Keeps the range on the next line within the list. If the first line kept is "4", at most
        // five can follow from there; an unknown event would leave room for none.
        ASSERT_LE(std::ssize(kept), all.end() - first);
        EXPECT_EQ(kept, std::vector(first, first + std::ssize(kept)));
        if (kept.back() == all.back()) break;
    }
    // Compared over all rounds together: each warning has to carry the disk's own reason.
    EXPECT_EQ(log_.Count("Cannot write"), log_.Count("No space left on device"));
}

}  // namespace
}  // namespace tests
