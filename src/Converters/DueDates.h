#pragma once

// Due dates are days, kept as moments. A day picked by the user is kept at 00:00 UTC, or at the start of that
// day in the project's zone when that is later: either way the project's zone shows it as the day picked, east
// and west of UTC alike. Pickers open on the day the project's zone shows.

#include "Models/DateTime.h"

#include <QDate>
#include <QTimeZone>

namespace Vontarel::Converters {

/// The day that `moment` falls on in `zone`.
QDate ShownDay(const Models::DateTime& moment, const QTimeZone& zone);

/// The moment that keeps the picked `day`.
Models::DateTime StoredDay(QDate day, const QTimeZone& zone);

} // namespace Vontarel::Converters
