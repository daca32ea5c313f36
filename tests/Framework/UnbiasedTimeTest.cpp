// The UTC+8 clock and the offline-time span read from a packed date-time.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>

#include "Engine/Core/Log.h"
#include "Framework/Util/CommonConst.h"
#include "Framework/Util/UnbiasedTime.h"
#include "Framework/Util/Utilities.h"
#include "support/WorldFixture.h"

namespace lg::test {
namespace {

using namespace std::chrono;

/// Sets TZ for the test and puts the old value back after it.
class ZoneGuard {
public:
    ZoneGuard() {
        // The value is copied because a later setenv may invalidate the pointer from getenv. An
        // empty optional means TZ was not set, which differs from being set to an empty text.
        if (const char* tz = std::getenv("TZ")) mOld = tz;
    }
    ~ZoneGuard() {
        if (mOld) setenv("TZ", mOld->c_str(), 1);
        else unsetenv("TZ");
        // The C library caches the zone, so changing the variable is not enough; tzset makes it
        // read TZ again.
        tzset();
    }
    void Set(const char* tz) {
        setenv("TZ", tz, 1);
        tzset();
    }

private:
    std::optional<std::string> mOld;
};

// In POSIX zone texts the sign is reversed: "JST-9" is nine hours ahead of UTC and "<-12>12"
// twelve behind. The set includes a 45-minute offset and two zones with summer time; the EST5EDT
// rule switches on the second Sunday of March, which is the very day of the fixed clock.
const char* const kZones[] = {"UTC0", "JST-9", "EST5EDT,M3.2.0,M11.1.0", "NPT-5:45", "<-12>12",
                              "CET-1CEST,M3.5.0,M10.5.0/3"};

class UnbiasedTimeTest : public WorldTest {
protected:
    void TearDown() override {
        // The device clock is static and would leak a fixed time into later tests. An empty
        // function brings back the real clock.
        UnbiasedTime::SetDeviceClock({});
        WorldTest::TearDown();
    }
    /// The device clock stands at 2024-03-10 12:00:00 UTC.
    static void FixDeviceClock() {
        UnbiasedTime::SetDeviceClock([] { return system_clock::time_point(sys_days{2024y / March / 10} + 12h); });
    }
    // Built from local_days, so no zone conversion takes part and the expected value cannot shift
    // with TZ.
    static DateTime WallClock(year_month_day day, hours h, minutes m = 0min, seconds s = 0s) {
        return DateTime(duration_cast<Ticks>((local_days{day} + h + m + s).time_since_epoch()));
    }
    /// The decimal text of a packed date-time of the given kind.
    static std::string Packed(DateTime t, DateTimeKind kind) {
        // Ticks fill the low 62 bits and the kind the top two. The shift is done unsigned; a kind
        // of 2 or more sets the sign bit, so its decimal text is negative.
        uint64_t bits = uint64_t(ToTicks(t)) | (uint64_t(kind) << 62);
        return std::to_string(int64_t(bits));
    }
};

TEST_F(UnbiasedTimeTest, TheSameInstantReadsTheSameInEveryZone) {
    ZoneGuard zone;
    for (const char* tz : kZones) {
        zone.Set(tz);
        FixDeviceClock();
        EXPECT_EQ(UnbiasedTime::Ins()->Now(), WallClock(2024y / March / 10, 20h)) << tz;

        UnbiasedTime::SetDeviceClock({});
        auto expected = duration_cast<Ticks>(system_clock::now().time_since_epoch()) + 8h;
        auto got = UnbiasedTime::Ins()->Now().time_since_epoch();
        // The real clock is read twice, a moment apart, so the two can only agree within a
        // tolerance.
        EXPECT_LT(std::chrono::abs(got - expected), Ticks(seconds(1))) << tz << " on the real clock";
    }
}

TEST_F(UnbiasedTimeTest, TheOffsetIsTakenOffTheDeviceClock) {
    FixDeviceClock();
    UnbiasedTime::Ins()->timeOffset = 90;
    // 12:00:00 UTC plus 8 hours is 20:00:00, less 90 seconds is 19:58:30.
    EXPECT_EQ(UnbiasedTime::Ins()->Now(), WallClock(2024y / March / 10, 19h, 58min, 30s));
}

TEST_F(UnbiasedTimeTest, TheClockHasItsOwnObjectThatOutlivesSceneChanges) {
    UnbiasedTime* clock = UnbiasedTime::Ins();
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(clock->Owner().Name(), CommonConst::kUnbiasedTimeObjectName);
    EXPECT_EQ(clock->Owner().GetScene(), &GetWorld().PersistentScene());
    EXPECT_EQ(UnbiasedTime::Ins(), clock);

    ASSERT_TRUE(GetWorld().LoadSceneNow("Empty"));
    EXPECT_EQ(UnbiasedTime::Ins(), clock);

    // The handle shows that the old clock is gone. Comparing raw pointers would not, as the new
    // clock may get the same address.
    Handle<UnbiasedTime> old = clock;
    Destroy(&clock->Owner());
    Step();
    ASSERT_FALSE(old);
    UnbiasedTime* fresh = UnbiasedTime::Ins();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->IsAlive());
    EXPECT_EQ(fresh->Owner().GetScene(), &GetWorld().PersistentScene());
}

TEST_F(UnbiasedTimeTest, OfflineTimeIsTheSpanSinceThePackedDateTime) {
    FixDeviceClock();
    DateTime before = WallClock(2024y / March / 10, 19h, 58min, 30s);
    // The same wall time gives 90 seconds for each kind: the kind bits are stripped and cause no
    // zone conversion.
    for (DateTimeKind kind : {DateTimeKind::Utc, DateTimeKind::Unspecified, DateTimeKind::Local}) {
        auto span = Utilities::GetOfflineTime(Packed(before, kind));
        ASSERT_TRUE(span) << int(kind);
        EXPECT_EQ(*span, Ticks(seconds(90))) << int(kind);
    }
    auto days = Utilities::GetOfflineTime("  " + Packed(WallClock(2024y / March / 8, 20h), DateTimeKind::Utc) + "\n");
    ASSERT_TRUE(days);
    EXPECT_EQ(*days, Ticks(hours(48)));
    auto ahead = Utilities::GetOfflineTime(Packed(WallClock(2024y / March / 10, 21h), DateTimeKind::Utc));
    ASSERT_TRUE(ahead);
    EXPECT_EQ(*ahead, -Ticks(hours(1))) << "a stamp from the future gives a negative span";
}

TEST_F(UnbiasedTimeTest, OfflineTimeOfATextThatIsNoDateTimeIsAnError) {
    FixDeviceClock();
    // The last three are numbers. Twenty nines overflow 64 bits. 4611686018427387903 is 2^62 - 1,
    // which fits but has every tick bit set, too many for a date. -5 has both kind bits set and
    // leaves 2^62 - 5 ticks, also out of range.
    for (const char* text : {"", "   ", "abc", "12a", "1.5", "--5", "0x10", "99999999999999999999",
                             "4611686018427387903", "-5"}) {
        // A new capture for each text, so the count of one warning is per call.
        LogCapture log;
        EXPECT_FALSE(Utilities::GetOfflineTime(text)) << "'" << text << "'";
        EXPECT_EQ(log.Count(LogLevel::Warning), 1) << "'" << text << "'";
    }
}

}  // namespace
}  // namespace lg::test
