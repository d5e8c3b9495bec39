#include "App/DateFormatter.h"

#include "App/TimeZoneNameConversion.h"
#include "Resx/AppResources.h"

#include <QLocale>

namespace Vontarel::App {
namespace {

// The string table writes the AM/PM mark as "tt", the way its translators know it; Qt's patterns call it "AP".
QString DatePattern()
{
    return Resx::AppResources::FormatDate();
}

QString DateAndTimePattern()
{
    return Resx::AppResources::FormatDateAndTime().replace(QLatin1String("tt"), QLatin1String("AP"));
}

/// The server sends 0001-01-01 for a date it never set; shown in a zone west of UTC that would read as a day
/// of the year before one.
bool IsUnset(Models::DateTime dateTime)
{
    return dateTime == Models::DateTime();
}

} // namespace

DateFormatter::DateFormatter(const ProjectState& project)
    : _project(project)
{
}

QString DateFormatter::Format(const QDateTime& dateTime, const QString& pattern) const
{
    if (!dateTime.isValid())
        return {};
    const QTimeZone zone = TimeZoneNameConversion::GetTimeZoneInfo(_project.ProjectTimeZone());
    return QLocale().toString(dateTime.toTimeZone(zone), pattern);
}

QString DateFormatter::ShortFormatedDateTime(Models::DateTime dateTime) const
{
    return IsUnset(dateTime) ? QString() : Format(dateTime.ToQDateTime(), DatePattern());
}

QString DateFormatter::LongFormatedDateTime(Models::DateTime dateTime) const
{
    return IsUnset(dateTime) ? QString() : Format(dateTime.ToQDateTime(), DateAndTimePattern());
}

QString DateFormatter::ShortFormatedDateTime(const QDateTime& dateTime) const
{
    return Format(dateTime, DatePattern());
}

QString DateFormatter::LongFormatedDateTime(const QDateTime& dateTime) const
{
    return Format(dateTime, DateAndTimePattern());
}

} // namespace Vontarel::App
