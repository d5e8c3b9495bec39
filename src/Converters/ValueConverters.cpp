/*
 * Prepares plain values for display: counts of unsynced changes, cell texts, button states and
 * image sources. Most are a single test; TextCellToFormat does the real work, reading a number in
 * US English notation, rounding it and handing it to FormatGrouped with the decimals it needs.
 */
#include "Converters/ValueConverters.h"

#include "Converters/NumberText.h"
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
    // The cell holds the shared English form; the grid shows it in the user's notation.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // Whole numbers are done here; a text that is no int, through a fraction or its size, falls to
    // the double below.
    bool ok = false;
    if (const int whole = english.toInt(value, &ok); ok)
        return FormatGrouped(whole, 0);
    const double number = english.toDouble(value, &ok);
    if (!ok || !std::isfinite(number))
        return value;
    // At most three decimals, without trailing zeros, and never a negative nought.
    QString rounded = QString::number(number, 'f', 3);
    // The text has three decimals, so the point stops the loop before it reaches zeros of the
    // whole part: "100.000" becomes "100." and then "100".
    while (rounded.endsWith(u'0'))
        rounded.chop(1);
    if (rounded.endsWith(u'.'))
        rounded.chop(1);
    const qsizetype point = rounded.indexOf(u'.');
    const double shown = QLocale::c().toDouble(rounded) + 0.0;
    // For "1234.5" the size is 6 and the point at 4, which gives one decimal.
    return FormatGrouped(shown == 0 ? 0.0 : shown, point < 0 ? 0 : int(rounded.size() - point - 1));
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
