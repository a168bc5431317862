#include "device/standin/AnalyticsFile.h"

#include <filesystem>

#include "engine/net/OutsideJson.h"
#include "tests/support/EngineTest.h"

namespace tests {
namespace {

using AnalyticsFileTest = EngineTest;

TEST_F(AnalyticsFileTest, KeepsTheNewestWholeLinesUnderItsLimitAcrossRuns) {
    constexpr std::size_t kLimit = 1000;
    const std::string path = saveDir_.Path() + "/analytics.jsonl";
    int count = 0;
    for (int run = 0; run < 10; ++run) {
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
    EXPECT_EQ(kept.front(), count + 1 - std::ssize(kept));
}

TEST_F(AnalyticsFileTest, WarnsOnceWhenItCannotWrite) {
    device::AnalyticsFile file(saveDir_.Path() + "/missing/analytics.jsonl");
    file.Append("usage", "one");
    file.Append("usage", "two");
    EXPECT_EQ(log_.Count("Cannot write"), 1);
}

}  // namespace
}  // namespace tests
