#include "Converters/NumberText.h"

#include <QLocale>

#include <cmath>

namespace Vontarel::Converters {
namespace {

/// The language numbers are read and shown in: the user's, or English where the desktop names none, since the
/// C locale groups no digits.
QLocale UsersLocale()
{
    const QLocale locale;
    return locale.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : locale;
}

/// Marks that only steer the direction of the text around a number, such as those before an Arabic minus sign.
bool IsDirectionMark(QChar c)
{
    return c == QChar(0x200E) || c == QChar(0x200F) || c == QChar(0x061C);
}

QString WithoutDirectionMarks(QString text)
{
    text.removeIf(IsDirectionMark);
    return text;
}

/// A locale's symbol as one character, without its direction marks; none when it is longer.
std::optional<QChar> Single(const QString& symbol)
{
    const QString plain = WithoutDirectionMarks(symbol);
    return plain.size() == 1 ? std::optional<QChar>(plain[0]) : std::nullopt;
}

/// How the user's language writes a number, as far as the app reads it.
struct Notation
{
    QChar Decimal = u'.';
    QChar Zero = u'0';
    /// The characters read as the group separator: every space for a space, both apostrophes for one.
    QString Groups;
    /// The separator is also read as a decimal mark (German's point), so it groups only before the decimal mark.
    bool GroupIsAMark = false;

    explicit Notation(const QLocale& locale)
    {
        if (const auto mark = Single(locale.decimalPoint());
            mark && !mark->isDigit() && *mark != u'-' && *mark != u'+' && !mark->isSpace())
            Decimal = *mark;
        if (const auto zero = Single(locale.zeroDigit()); zero && zero->digitValue() == 0)
            Zero = *zero;
        const auto group = Single(locale.groupSeparator());
        if (!group || group->isDigit() || *group == Decimal)
            return;
        if (group->isSpace())
            Groups = QStringLiteral(" \u00A0\u202F");
        else if (*group == u'\'' || *group == QChar(0x2019))
            Groups = QStringLiteral("'\u2019");
        else
            Groups = *group;
        GroupIsAMark = *group == u'.';
    }

    /// The value of a Latin digit or one of the language's own; -1 for any other character.
    int Digit(QChar c) const
    {
        if (c >= u'0' && c <= u'9')
            return c.unicode() - u'0';
        if (c.unicode() >= Zero.unicode() && c.unicode() <= Zero.unicode() + 9)
            return c.unicode() - Zero.unicode();
        return -1;
    }
};

/// The plain form ("-1234.5") of a number written in `notation`, or none.
std::optional<QString> PlainNumber(const QString& text, const Notation& notation)
{
    const QString typed = WithoutDirectionMarks(text).trimmed();
    const qsizetype size = typed.size();
    qsizetype at = 0;
    QString sign;
    if (at < size && (typed[at] == u'+' || typed[at] == u'-' || typed[at] == QChar(0x2212)))
        sign = typed[at++] == u'+' ? QString() : QStringLiteral("-");
    const auto readDigits = [&](qsizetype& from, QString& into) {
        for (int digit = 0; from < size && (digit = notation.Digit(typed[from])) >= 0; ++from)
            into += QChar(u'0' + digit);
    };

    QString whole;
    readDigits(at, whole);
    // Groups of exactly three digits after a first one of one to three.
    if (!whole.isEmpty() && whole.size() <= 3 && at < size && notation.Groups.contains(typed[at])) {
        qsizetype next = at;
        QString grouped;
        while (next + 3 < size && notation.Groups.contains(typed[next])) {
            QString three;
            qsizetype digitAt = next + 1;
            readDigits(digitAt, three);
            if (three.size() != 3)
                break;
            grouped += three;
            next = digitAt;
        }
        const bool complete = !grouped.isEmpty() && (next == size || !notation.Groups.contains(typed[next]));
        const bool markFollows = next < size && typed[next] == notation.Decimal && notation.Decimal != u'.';
        if (complete && (!notation.GroupIsAMark || markFollows)) {
            whole += grouped;
            at = next;
        }
    }
    QString fraction;
    const bool hasMark = at < size && (typed[at] == u'.' || typed[at] == notation.Decimal);
    if (hasMark) {
        ++at;
        readDigits(at, fraction);
    }
    if (at != size || (whole.isEmpty() && fraction.isEmpty()))
        return std::nullopt;
    return sign + (whole.isEmpty() ? QStringLiteral("0") : whole) + (fraction.isEmpty() ? QString() : "." + fraction);
}

} // namespace

std::optional<double> ParseNumber(const QString& text)
{
    const auto plain = PlainNumber(text, Notation(UsersLocale()));
    if (!plain)
        return std::nullopt;
    bool ok = false;
    const double value = QLocale::c().toDouble(*plain, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString FormatNumber(double value)
{
    QLocale locale = UsersLocale();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', QLocale::FloatingPointShortest);
}

QString FormatGrouped(double value, int decimals)
{
    QLocale locale = UsersLocale();
    const Notation notation(locale);
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    const QString plain = locale.toString(value, 'f', decimals);
    if (notation.Groups.isEmpty() || notation.GroupIsAMark)
        return plain;
    // Grouped only where the grouped text reads back as the same number: a language that groups by other sizes
    // than thousands ("1,23,456") shows its digits ungrouped.
    locale.setNumberOptions(QLocale::DefaultNumberOptions);
    const QString grouped = locale.toString(value, 'f', decimals);
    return ParseNumber(grouped) == ParseNumber(plain) ? grouped : plain;
}

QString FormatPercent(double share)
{
    return FormatGrouped(share * 100, 2) + UsersLocale().percent();
}

QString DecimalMark()
{
    return Notation(UsersLocale()).Decimal;
}

QChar ZeroDigit()
{
    return Notation(UsersLocale()).Zero;
}

QString SharedNumberText(const QString& typed)
{
    if (!ParseNumber(typed))
        return typed;
    return *PlainNumber(typed, Notation(UsersLocale()));
}

} // namespace Vontarel::Converters
