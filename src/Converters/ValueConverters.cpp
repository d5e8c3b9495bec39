#include "Converters/ValueConverters.h"

#include "Converters/PictureProvider.h"
#include "Core/Text.h"
#include "Resx/AppResources.h"

#include <QLocale>

#include <cmath>

namespace Vontarel::Converters {

QString UnsyncedCountToText(int count)
{
    if (count == 1)
        return Resx::AppResources::LabelUnsyncedChange();
    return count > 1 ? Resx::AppResources::LabelUnsyncedChanges() : QString("");
}

bool UnsyncedCountToBool(int count)
{
    return count >= 1;
}

QString TextCellToFormat(const QString& value)
{
    if (value.isEmpty())
        return QStringLiteral("----");
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    bool ok = false;
    if (const int whole = english.toInt(value, &ok); ok)
        return english.toString(whole);
    const double number = english.toDouble(value, &ok);
    if (!ok || !std::isfinite(number))
        return value;
    QString text = english.toString(number, 'f', 3);
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    return text == "-0" ? QStringLiteral("0") : text;
}

bool TextToEnabled(const QString& text)
{
    return !IsBlank(text);
}

QUrl ImagePathToImageSource(const QString& path)
{
    return path.isEmpty() ? QUrl() : PictureProvider::Source(path);
}

} // namespace Vontarel::Converters
