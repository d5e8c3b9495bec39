/*
 * Converts between a picked day and its stored moment, with UTC standing in for an invalid zone.
 */
#include "Converters/DueDates.h"

#include <algorithm>

namespace Vontarel::Converters {

QDate ShownDay(const Models::DateTime& moment, const QTimeZone& zone)
{
    return moment.ToQDateTime().toTimeZone(zone.isValid() ? zone : QTimeZone::utc()).date();
}

Models::DateTime StoredDay(QDate day, const QTimeZone& zone)
{
    const auto utc = Models::DateTime::FromQDateTime(QDateTime(day, QTime(0, 0), QTimeZone::utc()));
    if (!zone.isValid())
        return utc;
    // At UTC-5 local midnight is 05:00 UTC and wins; at UTC+2 it is 22:00 the day before, so UTC
    // midnight wins.
    return std::max(utc, Models::DateTime::FromQDateTime(QDateTime(day, QTime(0, 0), zone)));
}

} // namespace Vontarel::Converters
