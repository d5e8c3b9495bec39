#include "Formula/NumberText.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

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

/// A positive number's first fifteen significant digits, correctly rounded with a tie away from zero, without
/// trailing zeros, and the decimal exponent of the first.
struct SignificantDigits
{
    std::array<char, 15> digits{};
    std::size_t count = 0;
    int exponent = 0;

    std::string_view Digits() const { return {digits.data(), count}; }
};

/// Reads "d.dddde±x" into its digits and exponent.
SignificantDigits FromScientific(std::string_view text)
{
    SignificantDigits result;
    const std::size_t e = text.find_first_of("eE");
    for (std::size_t at = 0; at < e && result.count < result.digits.size(); ++at)
        if (text[at] != '.')
            result.digits[result.count++] = text[at];
    while (result.count > 1 && result.digits[result.count - 1] == '0')
        --result.count;
    const std::size_t exponent = e + (text[e + 1] == '+' ? 2 : 1);
    std::from_chars(text.data() + exponent, text.data() + text.size(), result.exponent);
    return result;
}

// Written into buffers on the stack, since a recalculation formats every result it reaches. The library rounds a
// tie to even where a spreadsheet rounds it away from zero, so a number at or next to a tie of its fifteenth digit
// takes Qt's exact conversion instead.
SignificantDigits FifteenDigits(double number)
{
    std::array<char, 32> text{};
    std::to_chars(text.data(), text.data() + text.size(), number, std::chars_format::scientific, 19);
    // "d." and fourteen digits stand before the sixteenth.
    if (std::string_view(text.data() + 16, 5) == "50000")
        return FromScientific(QString::number(number, 'e', 14).toStdString());
    const auto fifteen
        = std::to_chars(text.data(), text.data() + text.size(), number, std::chars_format::scientific, 14);
    return FromScientific(std::string_view(text.data(), fifteen.ptr));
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
    const SignificantDigits significant = FifteenDigits(std::fabs(number));
    const std::string_view digits = significant.Digits();
    const int exponent = significant.exponent;

    // At most a sign, "0.", eight zeros and fifteen digits, or the digits with "E+308".
    std::array<char, 32> text{};
    char* at = text.data();
    const auto put = [&at](std::string_view part) { at = std::copy(part.begin(), part.end(), at); };
    const auto zeros = [&at](int count) { at = std::fill_n(at, std::max(count, 0), '0'); };
    if (number < 0)
        put("-");
    if (exponent >= 15 || exponent < -9) {
        put(digits.substr(0, 1));
        if (digits.size() > 1) {
            put(".");
            put(digits.substr(1));
        }
        put(exponent < 0 ? "E-" : "E+");
        const int magnitude = std::abs(exponent);
        if (magnitude < 10)
            put("0");
        at = std::to_chars(at, text.data() + text.size(), magnitude).ptr;
    } else if (exponent < 0) {
        put("0.");
        zeros(-exponent - 1);
        put(digits);
    } else if (digits.size() <= std::size_t(exponent) + 1) {
        put(digits);
        zeros(exponent + 1 - int(digits.size()));
    } else {
        put(digits.substr(0, exponent + 1));
        put(".");
        put(digits.substr(exponent + 1));
    }
    return QString::fromLatin1(text.data(), at - text.data());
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
