#include "App/DateFormatter.h"

#include "App/TimeZoneNameConversion.h"

#include <QLocale>

namespace Vontarel::App {
namespace {

// Seam: these move to the string table (its "FormatDate" and "FormatDateAndTime") when it lands.
const QString DatePattern = QStringLiteral("MMM d, yyyy");
const QString DateAndTimePattern = QStringLiteral("MMM d, yyyy h:mm:ss AP");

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
    return Format(dateTime.ToQDateTime(), DatePattern);
}

QString DateFormatter::LongFormatedDateTime(Models::DateTime dateTime) const
{
    return Format(dateTime.ToQDateTime(), DateAndTimePattern);
}

QString DateFormatter::ShortFormatedDateTime(const QDateTime& dateTime) const
{
    return Format(dateTime, DatePattern);
}

QString DateFormatter::LongFormatedDateTime(const QDateTime& dateTime) const
{
    return Format(dateTime, DateAndTimePattern);
}

} // namespace Vontarel::App
