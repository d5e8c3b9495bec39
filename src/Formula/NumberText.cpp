#include "Formula/NumberText.h"

#include <QLocale>

#include <cmath>

namespace Vontarel::Formula {

namespace {

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Digits, with commas allowed only as separators of complete groups of three: "1,234,567" but not "12,5".
qsizetype ReadIntegerPart(QStringView text, qsizetype at, QString& digits)
{
    const qsizetype start = at;
    while (at < text.size() && IsDigit(text[at]))
        digits += text[at++];
    const qsizetype leading = at - start;
    if (leading == 0 || leading > 3 || at >= text.size() || text[at] != u',')
        return at;
    qsizetype grouped = at;
    QString groupedDigits;
    while (grouped + 3 < text.size() && text[grouped] == u',' && IsDigit(text[grouped + 1])
           && IsDigit(text[grouped + 2]) && IsDigit(text[grouped + 3])
           && (grouped + 4 == text.size() || !IsDigit(text[grouped + 4]))) {
        groupedDigits += text.mid(grouped + 1, 3);
        grouped += 4;
    }
    if (groupedDigits.isEmpty())
        return at;
    digits += groupedDigits;
    return grouped;
}

} // namespace

std::optional<double> ParseNumber(QStringView text)
{
    text = text.trimmed();
    QString plain;
    qsizetype at = 0;
    if (at < text.size() && (text[at] == u'+' || text[at] == u'-'))
        plain += text[at++];
    QString mantissa;
    at = ReadIntegerPart(text, at, mantissa);
    if (at < text.size() && text[at] == u'.') {
        mantissa += u'.';
        ++at;
        while (at < text.size() && IsDigit(text[at]))
            mantissa += text[at++];
    }
    if (mantissa.isEmpty() || mantissa == u".")
        return std::nullopt;
    plain += mantissa;
    if (at < text.size() && (text[at] == u'e' || text[at] == u'E')) {
        plain += u'e';
        ++at;
        if (at < text.size() && (text[at] == u'+' || text[at] == u'-'))
            plain += text[at++];
        const qsizetype exponentStart = at;
        while (at < text.size() && IsDigit(text[at]))
            plain += text[at++];
        if (at == exponentStart)
            return std::nullopt;
    }
    if (at != text.size())
        return std::nullopt;
    bool ok = false;
    const double number = QLocale::c().toDouble(plain, &ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}

double RoundToSignificant(double number, int digits)
{
    if (number == 0 || !std::isfinite(number))
        return number;
    return QLocale::c().toDouble(QString::number(number, 'e', digits - 1));
}

QString FormatNumber(double number)
{
    if (!std::isfinite(number))
        return ErrorText(ErrorCode::Num);
    if (number == 0)
        return QStringLiteral("0");
    // "d.dddddddddddddde±x": the fifteen significant digits, correctly rounded, and the decimal exponent.
    const QString scientific = QString::number(std::fabs(number), 'e', 14);
    const qsizetype e = scientific.indexOf(u'e');
    QString digits = scientific.left(1) + scientific.mid(2, e - 2);
    const int exponent = scientific.mid(e + 1).toInt();
    while (digits.size() > 1 && digits.endsWith(u'0'))
        digits.chop(1);
    QString text = number < 0 ? QStringLiteral("-") : QString();
    if (exponent >= 15 || exponent < -9) {
        text += digits.left(1);
        if (digits.size() > 1)
            text += u'.' + digits.mid(1);
        text += exponent < 0 ? QStringLiteral("E-") : QStringLiteral("E+");
        text += QStringLiteral("%1").arg(std::abs(exponent), 2, 10, QChar(u'0'));
    } else if (exponent < 0) {
        text += QStringLiteral("0.") + QString(-exponent - 1, u'0') + digits;
    } else if (digits.size() <= exponent + 1) {
        text += digits + QString(exponent + 1 - digits.size(), u'0');
    } else {
        text += digits.left(exponent + 1) + u'.' + digits.mid(exponent + 1);
    }
    return text;
}

QString ValueText(const Value& value)
{
    if (value.IsNumber())
        return FormatNumber(value.Number());
    if (value.IsText())
        return value.Text();
    if (value.IsLogical())
        return value.Logical() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    if (value.IsError())
        return ErrorText(value.Error());
    return {};
}

Value ValueFromCellText(const QString& text)
{
    if (QStringView(text).trimmed().isEmpty())
        return {};
    if (const auto number = ParseNumber(text))
        return *number;
    return text;
}

} // namespace Vontarel::Formula
