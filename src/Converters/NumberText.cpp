#include "Converters/NumberText.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace Vontarel::Converters {
namespace {

/// The language's decimal mark other than the point, read from the user's locale each time: none where it is a
/// point, or where it is no single mark that could not also be part of a number.
std::optional<QChar> OtherDecimalMark()
{
    const QString mark = QLocale().decimalPoint();
    if (mark.size() != 1 || mark[0] == u'.' || mark[0].isDigit() || mark[0] == u'-' || mark[0] == u'+')
        return std::nullopt;
    return mark[0];
}

/// `text` with the language's other decimal mark made a point.
QString WithPoint(QString text)
{
    if (const auto mark = OtherDecimalMark())
        text.replace(*mark, u'.');
    return text;
}

} // namespace

std::optional<double> ParseNumber(const QString& text)
{
    static const QRegularExpression number(R"(^[+-]?(\d+(\.\d*)?|\.\d+)$)");
    const QString plain = WithPoint(text.trimmed());
    if (!number.match(plain).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = QLocale::c().toDouble(plain, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString FormatNumber(double value)
{
    QString text = QString::number(value, 'f', QLocale::FloatingPointShortest);
    if (const auto mark = OtherDecimalMark())
        text.replace(u'.', *mark);
    return text;
}

QString SharedNumberText(const QString& typed)
{
    return ParseNumber(typed) ? WithPoint(typed) : typed;
}

} // namespace Vontarel::Converters
