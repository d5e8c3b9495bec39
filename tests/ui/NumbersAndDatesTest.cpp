#include "Controls/DatePickerState.h"
#include "Converters/DueDates.h"
#include "Converters/NumberText.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

#include <limits>

namespace Vontarel::Testing {

using namespace Converters;

TEST(NumberText, ReadsOnlyEnglishFiniteNumbers)
{
    const std::pair<QString, std::optional<double>> texts[] = {
        {"12", 12},
        {"12.5", 12.5},
        {" 3 ", 3},
        {"-0.5", -0.5},
        {".5", 0.5},
        {"5.", 5},
        {"+2", 2},
        {"12,5", std::nullopt},
        {"1,234", std::nullopt},
        {"1e5", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"abc", std::nullopt},
        {QString(400, u'9'), std::nullopt},
    };
    for (const auto& [text, number] : texts)
        EXPECT_EQ(ParseNumber(text), number) << text.left(20).toStdString();
}

TEST(NumberText, ShowsNumbersSoThatTheyReadBack)
{
    for (const double number : {0.1, 2.5, -7.0, 1e20, 123456789.123, 1e-7, std::numeric_limits<double>::max()}) {
        const QString text = FormatNumber(number);
        EXPECT_EQ(ParseNumber(text), number) << text.toStdString();
    }
    EXPECT_EQ(FormatNumber(2.5), "2.5");
    EXPECT_EQ(FormatNumber(12), "12");
    EXPECT_TRUE(IsStartOfNumber("-"));
    EXPECT_TRUE(IsStartOfNumber("-0."));
    EXPECT_FALSE(IsStartOfNumber("1-"));
    EXPECT_FALSE(IsStartOfNumber("1.2.3"));
}

// A picked day shows as that very day in the project's zone, east of UTC, west of it and at both ends of the
// world; the stored moment is 00:00 UTC unless that would show as the day before.
TEST(DueDates, KeepThePickedDayInTheProjectsZone)
{
    const QDate day(2026, 3, 12);
    for (const char* name : {"UTC", "America/New_York", "Europe/Berlin", "Pacific/Kiritimati", "Pacific/Pago_Pago"}) {
        const QTimeZone zone(name);
        ASSERT_TRUE(zone.isValid()) << name;
        const auto stored = StoredDay(day, zone);
        EXPECT_EQ(ShownDay(stored, zone), day) << name;
        EXPECT_GE(stored, StoredDay(day, QTimeZone::utc())) << name;
    }
    EXPECT_EQ(StoredDay(day, QTimeZone("Europe/Berlin")).ToString(), "2026-03-12T00:00:00Z");
    EXPECT_EQ(StoredDay(day, QTimeZone("America/New_York")).ToString(), "2026-03-12T04:00:00Z");
    // What the server keeps at 00:00 UTC shows a day early west of UTC, and the picker opens on that day.
    EXPECT_EQ(ShownDay(*Models::DateTime::Parse(u"2026-03-12T00:00:00Z"), QTimeZone("America/New_York")),
              QDate(2026, 3, 11));
}

TEST(DatePickerState, OpensOnTheDayAndKeepsToItsYears)
{
    Controls::DatePickerState calendar(QDate(2026, 3, 12));
    EXPECT_EQ(calendar.MonthTitle(), "March 2026");
    EXPECT_EQ(calendar.Month(), 2);
    EXPECT_FALSE(calendar.IsPicked());
    calendar.pick(2026, 3, 2);
    EXPECT_TRUE(calendar.IsPicked());
    EXPECT_EQ(calendar.Selected(), QDate(2026, 4, 2));
    EXPECT_EQ(calendar.MonthTitle(), "April 2026");
    EXPECT_EQ(Controls::DatePickerState::dayName(2026, 3, 2), "Apr 2, 2026");

    Controls::DatePickerState early(QDate(1, 1, 1));
    EXPECT_EQ(early.Selected(), QDate(1900, 1, 1));
    EXPECT_FALSE(early.CanGoBack());
    early.previousMonth();
    EXPECT_EQ(early.MonthTitle(), "January 1900");
    Controls::DatePickerState late(QDate(2100, 12, 31));
    EXPECT_FALSE(late.CanGoForward());
    late.pick(2101, 0, 1);
    EXPECT_EQ(late.Selected(), QDate(2100, 12, 31));
}

} // namespace Vontarel::Testing
