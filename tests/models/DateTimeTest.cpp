/*
 * Checks the tick-based date type from both sides: text to ticks and back, and Qt's date class to
 * ticks and back. A tick is 100 nanoseconds, counted from the first instant of year 1 in UTC, so
 * the expected tick counts are written as plain numbers that do not depend on the parser. Parsing
 * yields an optional, and a refused text is an empty one and not an exception.
 */
#include "Models/DateTime.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

namespace Vontarel::Testing {

using Models::DateTime;

// Midnight of 1 January 1970 lies 719,162 days of 864,000,000,000 ticks after tick 0.
constexpr qint64 Ticks1970 = 621'355'968'000'000'000;
constexpr qint64 MaxTicks = 3'155'378'975'999'999'999;

TEST(DateTime, ParsesTheServersForms)
{
    // A text without a zone is taken as UTC, and an offset is subtracted: 18:30 at -05:30 is
    // midnight UTC. Fraction digits beyond the seventh are cut and not rounded, so .123456789
    // gives 1,234,567 ticks and not 1,234,568.
    const std::pair<const char*, qint64> cases[] = {
        {"0001-01-01T00:00:00", 0},
        {"0001-01-01T00:00:00Z", 0},
        {"1970-01-01T00:00:00Z", Ticks1970},
        {"1970-01-01T00:00:00.0000001Z", Ticks1970 + 1},
        {"1970-01-01T00:00:00.1", Ticks1970 + 1'000'000},
        {"1970-01-01T00:00:00.123456789Z", Ticks1970 + 1'234'567},
        {"1970-01-01T02:00:00+02:00", Ticks1970},
        {"1970-01-01T02:00:00+0200", Ticks1970},
        {"1970-01-01T02:00:00+02", Ticks1970},
        {"1969-12-31T18:30:00-05:30", Ticks1970},
        {"1970-01-01", Ticks1970},
        {"1970-01-01 00:01", Ticks1970 + 60 * DateTime::TicksPerSecond},
        {"2000-03-01T00:00:00Z", 630'874'656'000'000'000},
        {"9999-12-31T23:59:59.9999999Z", MaxTicks},
    };
    for (const auto& [text, ticks] : cases) {
        const auto date = DateTime::Parse(QString(text));
        ASSERT_TRUE(date) << text;
        EXPECT_EQ(date->Ticks(), ticks) << text;
    }
}

TEST(DateTime, RefusesWhatIsNoDate)
{
    // The two rows with whole-hour offsets near the ends hold valid local times whose UTC moment
    // leaves the range: one falls an hour before tick 0, the other exactly one tick after
    // MaxTicks. The last row has full-width digits, which a Unicode-aware digit test would accept.
    const char* const cases[] = {
        "",
        "2026",
        "2026-03-03T",
        "2026-03-03T14",
        "2026-03-03T14:05:",
        "2026-03-03T14:05:00.",
        "2026-03-03T14:05:00.Z",
        "2026-03-03T14:05:00Zjunk",
        "2026-03-03T14:05:00+2",
        "2026-03-03T14:05:00+02:0",
        "2026-03-03T14:05:00+15:00",
        "2026-13-01T00:00:00",
        "2026-00-10T00:00:00",
        "2023-02-29T00:00:00",
        "2026-04-31T00:00:00",
        "2026-03-03T24:00:00",
        "2026-03-03T14:60:00",
        "2026-03-03T14:05:60",
        "0000-12-31T00:00:00",
        "0001-01-01T00:00:00+01:00",
        "9999-12-31T23:00:00-01:00",
        "+2026-03-03T14:05:00",
        "2026/03/03T14:05:00",
        "２０２６-03-03",
    };
    for (const char* text : cases)
        EXPECT_FALSE(DateTime::Parse(QString(text))) << text;
    EXPECT_TRUE(DateTime::Parse(u"2024-02-29T00:00:00"));
}

TEST(DateTime, WritesWhatItReadsBack)
{
    const std::pair<qint64, const char*> cases[] = {
        {0, "0001-01-01T00:00:00Z"},
        {Ticks1970 + 1, "1970-01-01T00:00:00.0000001Z"},
        {Ticks1970 + 1'200'000, "1970-01-01T00:00:00.12Z"},
        {630'874'656'000'000'000 - 1, "2000-02-29T23:59:59.9999999Z"},
        {MaxTicks, "9999-12-31T23:59:59.9999999Z"},
    };
    for (const auto& [ticks, text] : cases) {
        EXPECT_EQ(DateTime::FromTicks(ticks).ToString(), text);
        EXPECT_EQ(DateTime::Parse(QString(text)), DateTime::FromTicks(ticks)) << text;
    }
    // Every day of a leap-year cycle and then some, at an odd time of day.
    for (qint64 day = 730'000; day < 731'500; ++day) {
        // The added ticks are 20 minutes and 34.5678901 seconds, so all seven fraction digits have
        // to survive.
        const auto date = DateTime::FromTicks(day * DateTime::TicksPerDay + 12'345'678'901);
        ASSERT_EQ(DateTime::Parse(date.ToString()), date) << date.ToString().toStdString();
    }
}

TEST(DateTime, ConvertsToAndFromQDateTime)
{
    const QDateTime moment(QDate(2026, 3, 3), QTime(14, 5, 0, 123), Qt::UTC);
    const auto date = DateTime::FromQDateTime(moment);
    EXPECT_EQ(date.ToString(), "2026-03-03T14:05:00.123Z");
    EXPECT_EQ(date.ToQDateTime(), moment);
    EXPECT_EQ(DateTime::FromQDateTime(moment.toOffsetFromUtc(7200)), date);

    // Before 1970 a tick rounds down to its millisecond.
    const auto early = DateTime::FromTicks(Ticks1970 - 1);
    // Plain integer division would turn -1 tick into 0 milliseconds and land on 1970 itself.
    EXPECT_EQ(early.ToQDateTime(), QDateTime(QDate(1969, 12, 31), QTime(23, 59, 59, 999), Qt::UTC));
    EXPECT_EQ(DateTime().ToQDateTime(), QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC));

    EXPECT_EQ(DateTime::FromQDateTime(QDateTime()), DateTime());
    // Moments outside the range are clamped to its ends.
    EXPECT_EQ(DateTime::FromQDateTime(QDateTime(QDate(-5, 1, 1), QTime(0, 0), Qt::UTC)), DateTime());
    // The upper clamp stops at the last whole millisecond, short of MaxTicks.
    EXPECT_EQ(DateTime::FromQDateTime(QDateTime(QDate(20000, 1, 1), QTime(0, 0), Qt::UTC)).ToString(),
              "9999-12-31T23:59:59.999Z");
}

TEST(DateTime, UtcNowIsNow)
{
    const auto before = DateTime::FromQDateTime(QDateTime::currentDateTimeUtc());
    const auto now = DateTime::UtcNow();
    // Qt's clock reading has whole milliseconds only, so it cannot be ahead of a finer reading
    // taken after it.
    EXPECT_GE(now, before);
    EXPECT_LT(now.Ticks() - before.Ticks(), 10 * DateTime::TicksPerSecond);
}

} // namespace Vontarel::Testing
