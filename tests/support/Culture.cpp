/*
 * Reads the desktop's language from the environment and refuses to go on when Qt's default locale
 * differs.
 */
#include "support/Culture.h"

#include "Core/Errors.h"

#include <QLocale>

namespace Vontarel::Testing {

QString DesktopLanguage()
{
    QString name = qEnvironmentVariable("LC_ALL");
    if (name.isEmpty())
        name = qEnvironmentVariable("LANG");
    // The second cut is for names without an encoding: "de_DE@euro" has no dot and still becomes
    // "de_DE".
    name = name.section(u'.', 0, 0).section(u'@', 0, 0);
    const QLocale desktop(name.isEmpty() ? QStringLiteral("C") : name);
    if (QLocale().name() != desktop.name())
        throw Error("The app runs in " + QLocale().name() + ", not in the desktop's " + desktop.name() + ".");
    return desktop.name();
}

QString DesktopDecimalMark()
{
    return QLocale(DesktopLanguage()).decimalPoint();
}

} // namespace Vontarel::Testing
