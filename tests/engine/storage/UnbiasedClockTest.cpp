/*
 * Compares UnbiasedClock with the dates of the device, once over real restarts and twice with
 * simulated dates. The first test alters the stored ClockBootDate and ClockBootId between runs,
 * since the next start judges the device's time by them.
 */
#include "engine/storage/UnbiasedClock.h"

#include "engine/storage/StoredSettings.h"
#include "tests/support/EngineTest.h"

namespace tests {
namespace {

using namespace engine;

class UnbiasedClockTest : public EngineTest {
protected:
    void RestartOnTheDevicesDates() {
        // The old engine has to go first: the assignment alone would build the new one while the
        // old still lived.
        engine_.reset();
        engine_ = std::make_unique<Engine>(EngineOptions{.saveDir = saveDir_.Path()});
    }
};

TEST_F(UnbiasedClockTest, IgnoresAChangeOfTheDevicesTimeUntilAReboot) {
    constexpr int kHour = 3600;
    RestartOnTheDevicesDates();
    EXPECT_TRUE(UnbiasedClock::IsUsingSystemTime());
    EXPECT_NEAR(UnbiasedClock::OffsetSeconds(), 0, 5);

    // To the next run, an anchor that lies an hour back is a device whose time has been put forward by an hour.
    StoredSettings::SetInt("ClockBootDate",
                           DateTime{*StoredSettings::FindInt("ClockBootDate")}.AddSeconds(-kHour).ticks);
    RestartOnTheDevicesDates();
    EXPECT_FALSE(UnbiasedClock::IsUsingSystemTime());
    EXPECT_NEAR(Dates::LocalNow().SecondsSince(UnbiasedClock::LocalNow()), kHour, 5);

    // An anchor from another boot no longer counts, so the hour of offset falls back to about 0.
    StoredSettings::SetText("ClockBootId", "an earlier boot");
    RestartOnTheDevicesDates();
    EXPECT_TRUE(UnbiasedClock::IsUsingSystemTime());
    EXPECT_NEAR(UnbiasedClock::OffsetSeconds(), 0, 5);
}

TEST_F(UnbiasedClockTest, FollowsSimulatedDates) {
    const DateTime start = UnbiasedClock::UtcNow();
    Advance(2);
    Dates::Skip(100);
    EXPECT_NEAR(UnbiasedClock::UtcNow().SecondsSince(start), 102, 1e-3);
}

TEST_F(UnbiasedClockTest, IgnoresASimulatedChangeOfTheDevicesTime) {
    constexpr double kYear = 365 * 86400.0;
    const DateTime device = Dates::UtcNow(), unbiased = UnbiasedClock::UtcNow();
    Dates::ChangeDeviceTime(kYear);
    EXPECT_NEAR(Dates::UtcNow().SecondsSince(device), kYear, 1e-3);
    EXPECT_NEAR(UnbiasedClock::UtcNow().SecondsSince(unbiased), 0, 1e-3);
    // The offset is the device's time less the unbiased time, so a device put forward by a year
    // gives +31,536,000.
    EXPECT_NEAR(UnbiasedClock::OffsetSeconds(), kYear, 1e-3);
}

}  // namespace
}  // namespace tests
