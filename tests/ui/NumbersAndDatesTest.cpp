#include "Controls/DatePickerState.h"
#include "Controls/NumberValidator.h"
#include "Converters/DueDates.h"
#include "Converters/NumberText.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

#include <QLocale>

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

TEST(NumberText, ReadsOnlyEnglishFiniteNumbers)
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

// Where the language writes a decimal comma, the comma is the decimal mark and the point stays one; neither a
// group separator nor a second mark is read, so no text is ever read as a number that its user did not mean.
TEST(NumberText, ReadsTheDecimalCommaOfTheUsersLanguageAndAPointEverywhere)
{
    struct Case
    {
        const char* Culture;
        QString Text;
        std::optional<double> Number;
    };
    const QChar narrowSpace(0x202F);
    const Case cases[] = {
        {"de_DE", "2,5", 2.5},
        {"de_DE", "2.5", 2.5},
        {"de_DE", " -3,75 ", -3.75},
        {"de_DE", ",5", 0.5},
        {"de_DE", "2,", 2},
        {"de_DE", "1.234", 1.234},
        {"de_DE", "1.234,5", std::nullopt},
        {"de_DE", "1,234.5", std::nullopt},
        {"de_DE", "2,5,0", std::nullopt},
        {"de_DE", ",", std::nullopt},
        {"fr_FR", "12,6", 12.6},
        {"fr_FR", "12.6", 12.6},
        {"fr_FR", QString("1") + narrowSpace + "234,5", std::nullopt},
        {"fr_FR", "1 234", std::nullopt},
        {"de_CH", "2,5", std::nullopt},
        {"de_CH", "2.5", 2.5},
        {"C", "2,5", std::nullopt},
    };
    for (const auto& each : cases) {
        const Culture culture(each.Culture);
        EXPECT_EQ(ParseNumber(each.Text), each.Number) << each.Culture << " " << each.Text.toStdString();
    }
}

TEST(NumberText, ShowsNumbersInTheUsersDecimalMarkSoThatTheyReadBack)
{
    for (const char* name : {"en_US", "de_DE", "fr_FR", "C"}) {
        const Culture culture(name);
        const bool comma = QLocale().decimalPoint() == ",";
        for (const double number : {0.1, 2.5, -7.0, 1e20, 123456789.123, 1e-7, std::numeric_limits<double>::max()}) {
            const QString text = FormatNumber(number);
            EXPECT_EQ(ParseNumber(text), number) << name << " " << text.toStdString();
        }
        EXPECT_EQ(FormatNumber(2.5), comma ? "2,5" : "2.5") << name;
        EXPECT_EQ(FormatNumber(-0.75), comma ? "-0,75" : "-0.75") << name;
        EXPECT_EQ(FormatNumber(12), "12") << name;
        EXPECT_EQ(FormatNumber(1234567), "1234567") << name << ": no group separators";
    }
}

// Shared texts keep English rules: a number typed in a decimal comma is stored with a point, and anything else is
// kept as typed, to be read by those rules.
TEST(NumberText, TurnsANumberTypedInTheUsersDecimalCommaIntoTheSharedForm)
{
    struct Case
    {
        const char* Culture;
        QString Typed;
        QString Shared;
    };
    const Case cases[] = {
        {"de_DE", "12,6", "12.6"},       {"de_DE", "-0,25", "-0.25"},         {"de_DE", "12.6", "12.6"},
        {"de_DE", "1,234.5", "1,234.5"}, {"de_DE", "Pumpe 2,5", "Pumpe 2,5"}, {"fr_FR", "3,75", "3.75"},
        {"en_US", "12,6", "12,6"},       {"en_US", "1,234", "1,234"},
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
