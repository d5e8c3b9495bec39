#include "Controls/DatePickerState.h"
#include "Controls/NumberValidator.h"
#include "Converters/DueDates.h"
#include "Converters/NumberText.h"
#include "Converters/ValueConverters.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

#include <QLocale>

#include <cmath>
#include <limits>

namespace Vontarel::Testing {

using namespace Converters;

/// The user's language for one test, as the desktop would give it; the language before comes back after.
class Culture
{
public:
    explicit Culture(const QString& name) { QLocale::setDefault(QLocale(name)); }
    ~Culture() { QLocale::setDefault(_before); }
    Culture(const Culture&) = delete;
    Culture& operator=(const Culture&) = delete;

private:
    QLocale _before;
};

TEST(NumberText, ReadsOnlyFiniteNumbersInEnglish)
{
    const Culture english("en_US");
    const std::pair<QString, std::optional<double>> texts[] = {
        {"12", 12},
        {"12.5", 12.5},
        {" 3 ", 3},
        {"-0.5", -0.5},
        {".5", 0.5},
        {"5.", 5},
        {"+2", 2},
        {"12,5", std::nullopt},
        {"1,234", 1234},
        {"1,234,567.5", 1234567.5},
        {"1,2345", std::nullopt},
        {"12,345,6", std::nullopt},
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

// The language's decimal mark and digits are read as well as a point and Latin digits. Its group separator is read
// only in groups of three, and one that is also a point only before the decimal mark, so that no text is ever read
// as a number that its user did not mean.
TEST(NumberText, ReadsTheUsersDecimalMarkDigitsAndGroupingAndAPointEverywhere)
{
    struct Case
    {
        const char* Culture;
        QString Text;
        std::optional<double> Number;
    };
    const QString narrow(QChar(0x202F));
    const QString noBreak(QChar(0x00A0));
    const Case cases[] = {
        {"de_DE", "2,5", 2.5},
        {"de_DE", "2.5", 2.5},
        {"de_DE", " -3,75 ", -3.75},
        {"de_DE", ",5", 0.5},
        {"de_DE", "2,", 2},
        {"de_DE", "1.234", 1.234},
        {"de_DE", "1.234,5", 1234.5},
        {"de_DE", "1.234.567,25", 1234567.25},
        {"de_DE", "1.234,", 1234},
        {"de_DE", "1.234.567", std::nullopt},
        {"de_DE", "1.23,5", std::nullopt},
        {"de_DE", "1234.567,5", std::nullopt},
        {"de_DE", "1,234.5", std::nullopt},
        {"de_DE", "2,5,0", std::nullopt},
        {"de_DE", ",", std::nullopt},
        {"tr_TR", "1.234,5", 1234.5},
        {"tr_TR", "1.5", 1.5},
        {"fr_FR", "12,6", 12.6},
        {"fr_FR", "12.6", 12.6},
        {"fr_FR", "1" + narrow + "234,5", 1234.5},
        {"fr_FR", "1 234", 1234},
        {"fr_FR", "1" + noBreak + "234" + noBreak + "567", 1234567},
        {"fr_FR", "1 23", std::nullopt},
        {"fr_FR", "1 2345", std::nullopt},
        {"fr_FR", "1 234 ,5", std::nullopt},
        {"de_CH", "2,5", std::nullopt},
        {"de_CH", "2.5", 2.5},
        {"de_CH", "1\u2019234.5", 1234.5},
        {"de_CH", "1'234", 1234},
        {"fa_IR", "۲٫۵", 2.5},
        {"fa_IR", "۱٬۲۳۴٫۵", 1234.5},
        {"fa_IR", "۱۲", 12},
        {"fa_IR", "۲.۵", 2.5},
        {"fa_IR", "2.5", 2.5},
        {"fa_IR", "\u200E\u2212۷", -7},
        {"fa_IR", "۲٬۵", std::nullopt},
        {"ar_EG", "٢٫٥", 2.5},
        {"ar_EG", "١٬٢٣٤٫٥", 1234.5},
        {"ar_EG", "\u061C-٧", -7},
        {"C", "2,5", std::nullopt},
    };
    for (const auto& each : cases) {
        const Culture culture(each.Culture);
        EXPECT_EQ(ParseNumber(each.Text), each.Number) << each.Culture << " " << each.Text.toStdString();
    }
}

// Every number is written in one script, and what is shown reads back as the number shown: the exact hours, the
// grid's rounded and grouped cells and the percentages alike.
TEST(NumberText, ShowsNumbersInTheUsersNotationSoThatTheyReadBack)
{
    struct Case
    {
        const char* Culture;
        QString Half;     ///< 2.5
        QString Negative; ///< -0.75
        QString Cell;     ///< the grid's 1234567.8912
        QString Percent;  ///< a share of 0.125
    };
    const QString narrow(QChar(0x202F));
    const Case cases[] = {
        {"en_US", "2.5", "-0.75", "1,234,567.891", "12.50%"},
        {"C", "2.5", "-0.75", "1,234,567.891", "12.50%"},
        {"de_DE", "2,5", "-0,75", "1234567,891", "12,50%"},
        {"tr_TR", "2,5", "-0,75", "1234567,891", "12,50%"},
        {"fr_FR", "2,5", "-0,75", "1" + narrow + "234" + narrow + "567,891", "12,50%"},
        {"de_CH", "2.5", "-0.75", "1\u2019234\u2019567.891", "12.50%"},
        {"fa_IR", "۲٫۵", "\u200E\u2212۰٫۷۵", "۱٬۲۳۴٬۵۶۷٫۸۹۱", "۱۲٫۵۰٪"},
        {"ar_EG", "٢٫٥", "\u061C-٠٫٧٥", "١٬٢٣٤٬٥٦٧٫٨٩١", "١٢٫٥٠٪\u061C"},
    };
    for (const auto& each : cases) {
        const Culture culture(each.Culture);
        for (const double number : {0.1, 2.5, -7.0, 1e20, 123456789.123, 1e-7, std::numeric_limits<double>::max()}) {
            const QString text = FormatNumber(number);
            EXPECT_EQ(ParseNumber(text), number) << each.Culture << " " << text.toStdString();
        }
        EXPECT_EQ(FormatNumber(2.5), each.Half) << each.Culture;
        EXPECT_EQ(FormatNumber(-0.75), each.Negative) << each.Culture;
        EXPECT_EQ(ParseNumber(FormatNumber(1234567)), 1234567) << each.Culture << ": no group separators";
        EXPECT_FALSE(FormatNumber(1234567).contains(QLocale().groupSeparator())) << each.Culture;

        EXPECT_EQ(TextCellToFormat("1234567.8912"), each.Cell) << each.Culture;
        EXPECT_EQ(ParseNumber(each.Cell), 1234567.891) << each.Culture;
        for (const QString cell : {"1234", "-1234.5", "0.0004", "-0.0004", "1E+12", "12.5"}) {
            const QString shown = TextCellToFormat(cell);
            EXPECT_EQ(ParseNumber(shown), std::round(cell.toDouble() * 1000) / 1000 + 0.0)
                << each.Culture << " " << cell.toStdString() << " shown " << shown.toStdString();
        }
        EXPECT_EQ(TextCellToFormat("12 m"), "12 m");
        EXPECT_EQ(TextCellToFormat(""), "----");
        EXPECT_EQ(FormatPercent(0.125), each.Percent) << each.Culture;
    }
}

// Shared texts keep English rules: a number typed in the user's notation is stored in the plain English form, and
// anything else is kept as typed, to be read by those rules.
TEST(NumberText, TurnsANumberTypedInTheUsersDecimalCommaIntoTheSharedForm)
{
    struct Case
    {
        const char* Culture;
        QString Typed;
        QString Shared;
    };
    const Case cases[] = {
        {"de_DE", "12,6", "12.6"},
        {"de_DE", "-0,25", "-0.25"},
        {"de_DE", "12.6", "12.6"},
        {"de_DE", "1,234.5", "1,234.5"},
        {"de_DE", "Pumpe 2,5", "Pumpe 2,5"},
        {"de_DE", "1.234,5", "1234.5"},
        {"de_DE", "5,", "5"},
        {"de_DE", "+,5", "0.5"},
        {"fr_FR", "3,75", "3.75"},
        {"fr_FR", "1 234,5", "1234.5"},
        {"en_US", "12,6", "12,6"},
        {"en_US", "1,234", "1234"},
        {"fa_IR", "۱۲٫۶", "12.6"},
        {"fa_IR", "۱۲,۶", "۱۲,۶"},
        {"ar_EG", "\u061C-١٢٫٦", "-12.6"},
    };
    for (const auto& each : cases) {
        const Culture culture(each.Culture);
        EXPECT_EQ(SharedNumberText(each.Typed), each.Shared) << each.Culture << " " << each.Typed.toStdString();
    }
}

// An entry never drops a keystroke: what is no number stands as typed, only not acceptable, so that "2x5" or "2,5"
// can never become 25. A lone decimal mark gets its nought.
TEST(NumberValidator, KeepsEveryKeystrokeAndAcceptsOnlyANumber)
{
    struct Case
    {
        const char* Culture;
        QString Typed;
        QValidator::State State;
        QString Shown;
    };
    const Case cases[] = {
        {"de_DE", "2,", QValidator::Acceptable, "2,"},         {"de_DE", "2,5", QValidator::Acceptable, "2,5"},
        {"de_DE", ",", QValidator::Acceptable, "0,"},          {"de_DE", ".", QValidator::Acceptable, "0."},
        {"de_DE", "2,5,", QValidator::Intermediate, "2,5,"},   {"fr_FR", "3,75", QValidator::Acceptable, "3,75"},
        {"en_US", "2,", QValidator::Intermediate, "2,"},       {"en_US", "2,5", QValidator::Intermediate, "2,5"},
        {"en_US", ",", QValidator::Intermediate, ","},         {"en_US", ".", QValidator::Acceptable, "0."},
        {"en_US", "2x5", QValidator::Intermediate, "2x5"},     {"en_US", "-", QValidator::Intermediate, "-"},
        {"en_US", "-0.", QValidator::Acceptable, "-0."},       {"en_US", "1-", QValidator::Intermediate, "1-"},
        {"en_US", "1.2.3", QValidator::Intermediate, "1.2.3"}, {"en_US", "", QValidator::Acceptable, ""},
        {"fa_IR", "٫", QValidator::Acceptable, "۰٫"},          {"fa_IR", "۲٫۵", QValidator::Acceptable, "۲٫۵"},
        {"fa_IR", ".", QValidator::Acceptable, "0."},          {"fa_IR", "۲٬", QValidator::Intermediate, "۲٬"},
    };
    const Controls::NumberValidator validator;
    for (const auto& each : cases) {
        const Culture culture(each.Culture);
        QString text = each.Typed;
        int position = int(text.size());
        EXPECT_EQ(validator.validate(text, position), each.State) << each.Culture << " " << each.Typed.toStdString();
        EXPECT_EQ(text, each.Shown) << each.Culture;
        EXPECT_EQ(position, int(text.size())) << each.Culture << " " << each.Typed.toStdString();
    }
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
