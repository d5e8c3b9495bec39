#include "ViewModels/Shared/CommonFields.h"

#include <QLocale>

namespace Vontarel::ViewModels {

QString GeneralDateTime(const Models::DateTime& moment, const QTimeZone& zone)
{
    // The server's 0001-01-01 is a date it never set.
    if (moment == Models::DateTime())
        return {};
    // The C locale writes dates as ISO; a device without a language reads them as English.
    const QLocale locale = QLocale().language() == QLocale::C ? QLocale(QLocale::English) : QLocale();
    const QDateTime shown = moment.ToQDateTime().toTimeZone(zone);
    return locale.toString(shown,
                           locale.dateFormat(QLocale::ShortFormat) + ' ' + locale.timeFormat(QLocale::LongFormat));
}

QString GeneralDateTime(const std::optional<Models::DateTime>& moment, const QTimeZone& zone)
{
    return moment ? GeneralDateTime(*moment, zone) : QString();
}

} // namespace Vontarel::ViewModels
