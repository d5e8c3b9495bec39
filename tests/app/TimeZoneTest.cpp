/*
 * Checks how App turns the zone names stored on projects into real time zones, and how dates are
 * then shown in them. The conversion tests look names up directly, and the formatter test goes
 * through a project whose zone it changes between calls. Each test first moves the device to
 * Chatham, because the device's zone is the fall-back for a name that is not known. That setting
 * and the default locale belong to the whole process, so a test sets what it needs before it
 * builds any dates.
 */
#include "App/DateFormatter.h"
#include "App/TimeZoneNameConversion.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace Vontarel::Testing {
namespace {

using namespace App::TimeZoneNameConversion;

// A device zone that no project zone here shares, so that a fall-back shows.
void PutTheDeviceOnChatham()
{
    qputenv("TZ", "Pacific/Chatham");
    ASSERT_EQ(QTimeZone::systemTimeZoneId(), "Pacific/Chatham");
}

TEST(TimeZoneNameConversion, NamesTheTrueZone)
{
    PutTheDeviceOnChatham();
    // Each zone is told by its offsets in winter and summer, whatever name the zone database gives it.
    struct Case
    {
        const char* Name;
        const char* Zone;
    };
    // Some zones are listed under two spellings, with and without a space after a dot or before a
    // bracket; both must lead to the same zone.
    const Case cases[] = {
        {"GMT Standard Time", "Europe/London"},
        {"Romance Standard Time", "Europe/Paris"},
        {"AUS Eastern Standard Time", "Australia/Sydney"},
        {"E.Europe Standard Time", "Europe/Chisinau"},
        {"E. Europe Standard Time", "Europe/Chisinau"},
        {"W.Europe Standard Time", "Europe/Berlin"},
        {"Cen.Australia Standard Time", "Australia/Adelaide"},
        {"Aus Central W.Standard Time", "Australia/Eucla"},
        {"Central Standard Time(Mexico)", "America/Mexico_City"},
        {"Central Standard Time (Mexico)", "America/Mexico_City"},
        {"Eastern Standard Time", "America/New_York"},
        {"India Standard Time", "Asia/Kolkata"},
        {"Russia TZ 6 Standard Time", "Asia/Krasnoyarsk"},
        {"Russia TZ 11 Standard Time", "Asia/Kamchatka"},
        {"Jerusalem Standard Time", "Asia/Jerusalem"},
        {"Malay Peninsula Standard Time", "Asia/Singapore"},
        {"Turks and Caicos Standard Time", "America/Grand_Turk"},
        {"Mid-Atlantic Standard Time", "Etc/GMT+2"},
        {"UTC", "UTC"},
    };
    // Two instants half a year apart tell zones with daylight saving from those without: Sydney is
    // 11 hours ahead in January and 10 in July.
    const auto winter = QDateTime(QDate(2021, 1, 15), QTime(12, 0), Qt::UTC);
    const auto summer = QDateTime(QDate(2021, 7, 15), QTime(12, 0), Qt::UTC);
    for (const auto& [name, zone] : cases) {
        const QTimeZone expected(zone);
        ASSERT_TRUE(expected.isValid()) << zone;
        const QTimeZone found = GetTimeZoneInfo(name);
        EXPECT_EQ(found.offsetFromUtc(winter), expected.offsetFromUtc(winter)) << name;
        EXPECT_EQ(found.offsetFromUtc(summer), expected.offsetFromUtc(summer)) << name;
        EXPECT_NE(found.id(), "Pacific/Chatham") << name << " fell back to the device's zone";
    }
}

TEST(TimeZoneNameConversion, FallsBackToTheDeviceOnlyForUnknownNames)
{
    PutTheDeviceOnChatham();
    // The null string, the empty one, an unknown name and a mere part of a name are alike: the
    // conversion gives nothing and the lookup gives the device's zone.
    for (const QString& name : {QString(), QString(""), QString("Atlantis Standard Time"), QString("eastern")}) {
        EXPECT_TRUE(WPFtoIANA(name).isEmpty()) << name.toStdString();
        EXPECT_EQ(GetTimeZoneInfo(name).id(), "Pacific/Chatham") << name.toStdString();
    }
}

TEST(DateFormatter, ShowsTheInstantInTheProjectsZone)
{
    PutTheDeviceOnChatham();
    // The expected texts are in the American form, so they must not hang on the locale of the
    // machine that runs the test.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    App::ProjectState project;
    const App::DateFormatter dates(project);
    const auto moment = Models::DateTime::FromQDateTime(QDateTime(QDate(2021, 3, 4), QTime(18, 5, 9), Qt::UTC));

    // The formatter was built before this call, so it has to read the project's zone each time it
    // formats. New York is 5 hours behind on this date: 18:05:09 UTC is 13:05:09.
    project.SetProjectTimeZone("Eastern Standard Time");
    EXPECT_EQ(dates.ShortFormatedDateTime(moment), "Mar 4, 2021");
    EXPECT_EQ(dates.LongFormatedDateTime(moment), "Mar 4, 2021 1:05:09 PM");
    // The same instant written with an offset of its own.
    const QDateTime offset(QDate(2021, 3, 5), QTime(3, 5, 9), Qt::OffsetFromUTC, 9 * 3600);
    EXPECT_EQ(dates.LongFormatedDateTime(offset), "Mar 4, 2021 1:05:09 PM");
    EXPECT_EQ(dates.LongFormatedDateTime(QDateTime()), "");
    // West of UTC the server's 0001-01-01 for a date it never set would read as a day of the year before one.
    EXPECT_EQ(dates.ShortFormatedDateTime(Models::DateTime()), "");
    EXPECT_EQ(dates.LongFormatedDateTime(Models::DateTime()), "");

    // Tokyo is 9 hours ahead, which carries 18:05:09 past midnight to 03:05:09 on 5 March.
    project.SetProjectTimeZone("Tokyo Standard Time");
    EXPECT_EQ(dates.LongFormatedDateTime(moment), "Mar 5, 2021 3:05:09 AM");

    // Chatham is 13:45 ahead in its summer.
    project.SetProjectTimeZone({});
    // 18:05:09 plus 13:45 is 31:50:09, which is 07:50:09 on the next day.
    EXPECT_EQ(dates.LongFormatedDateTime(moment), "Mar 5, 2021 7:50:09 AM");
    project.SetProjectTimeZone("Atlantis Standard Time");
    EXPECT_EQ(dates.ShortFormatedDateTime(moment), "Mar 5, 2021");
}

} // namespace
} // namespace Vontarel::Testing
