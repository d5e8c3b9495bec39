#include "Converters/NumberText.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace Vontarel::Converters {

std::optional<double> ParseNumber(const QString& text)
{
    static const QRegularExpression number(R"(^[+-]?(\d+(\.\d*)?|\.\d+)$)");
    const QString trimmed = text.trimmed();
    if (!number.match(trimmed).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = QLocale::c().toDouble(trimmed, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString FormatNumber(double value)
{
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

bool IsStartOfNumber(const QString& text)
{
    static const QRegularExpression start(R"(^[+-]?\d*\.?\d*$)");
    return start.match(text).hasMatch();
}

} // namespace Vontarel::Converters
