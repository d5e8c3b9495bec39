/*
 * Turns a value into text according to a spreadsheet number pattern. FormatWithPattern splits the
 * pattern at its semicolons and picks a section by the value's kind and sign; Parse breaks that
 * section into literals and digit placeholders, and Show scales, rounds and lays out the digits.
 * Show works on a magnitude without a sign, so the minus comes either from FormatWithPattern or
 * from the literals of the negative section. A pattern that Parse cannot read ends in an exception
 * instead of an approximate text.
 */
#include "Formula/NumberFormat.h"

#include "Formula/Coercion.h"
#include "Formula/NumberText.h"
#include "Formula/Operand.h"
#include "Formula/Rounding.h"
#include "Formula/Unevaluable.h"

#include <QStringList>

#include <cmath>

namespace Vontarel::Formula {

namespace {

// Callers pass the whole pattern, not the section being read, so the message quotes it in full.
[[noreturn]] void Unsupported(QStringView pattern)
{
    throw Unevaluable(Gap::Unsupported, QStringLiteral("Number format %1 is not supported.").arg(pattern));
}

// Quotes and backslashes stay in the sections, because Parse still needs them to tell literals
// from placeholders. The result has at least one section, and neighbouring semicolons give an
// empty one: 0;;"none" becomes 0, an empty section and "none".
QStringList Sections(QStringView pattern)
{
    QStringList sections{QString()};
    bool quoted = false;
    for (qsizetype at = 0; at < pattern.size(); ++at) {
        const QChar c = pattern[at];
        if (c == u'"')
            quoted = !quoted;
        if (c == u';' && !quoted) {
            sections.append(QString());
            continue;
        }
        sections.last() += c;
        // The escaped character is copied along with its backslash, so an escaped semicolon does
        // not split and an escaped quote does not open a literal.
        if (c == u'\\' && at + 1 < pattern.size())
            sections.last() += pattern[++at];
    }
    return sections;
}

// One section split into what it shows: literal text around one integer part, one fraction and an exponent.
struct Section
{
    QString before, after;               // literals around the number
    QString integer, fraction, exponent; // the placeholders 0 # ? of each part
    // exponentSign is set by E+, which shows a plus before exponents that are not negative; E-
    // shows only a minus.
    bool point = false, grouping = false, exponentSign = false;
    // How many percent signs and scaling commas were met; each one multiplies by 100 or divides by
    // 1000 in Show.
    int percent = 0, thousands = 0;
};

// Reads left to right, and the part only moves forward. In "$#,##0.00" the dollar goes to before,
// "###0" to integer with grouping set, and "00" to fraction.
Section Parse(QStringView text, QStringView pattern)
{
    Section section;
    int part = 0; // 0 before any placeholder, 1 integer, 2 fraction, 3 exponent, 4 after
    QString* literal = &section.before;
    // The first literal after a placeholder closes the number, and from then on literals collect
    // in after.
    const auto addLiteral = [&](QChar c) {
        if (part >= 1 && part <= 3) {
            literal = &section.after;
            part = 4;
        }
        *literal += c;
    };
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text[at];
        const QChar upper = c.toUpper();
        if (c == u'0' || c == u'#' || c == u'?') {
            // A second run of digits after a literal, as in "0-0", has no place in a Section.
            if (part == 4)
                Unsupported(pattern);
            if (part == 0)
                part = 1;
            (part == 1 ? section.integer : part == 2 ? section.fraction : section.exponent) += c;
        } else if (c == u'.' && part <= 1 && !section.point) {
            // A pattern may start with the point: ".00" leaves integer empty.
            section.point = true;
            part = 2;
        } else if (c == u',' && (part == 1 || part == 2)) {
            // Between digits a comma groups thousands; after the last digit each one divides by a thousand.
            const bool more = at + 1 < text.size() && QStringView(u"0#?").contains(text[at + 1]);
            if (more && part == 1)
                section.grouping = true;
            else if (!more)
                ++section.thousands;
            else
                Unsupported(pattern);
        } else if (upper == u'E' && at + 1 < text.size() && (text[at + 1] == u'+' || text[at + 1] == u'-')
                   && (part == 1 || part == 2)) {
            // The sign belongs to the exponent mark, so it is stepped over here and does not reach
            // the literals below.
            section.exponentSign = text[at + 1] == u'+';
            part = 3;
            ++at;
        } else if (c == u'%') {
            ++section.percent;
            addLiteral(c);
        } else if (c == u'"') {
            // Everything up to the closing quote is literal, including characters that would
            // otherwise be placeholders.
            const qsizetype end = text.indexOf(u'"', at + 1);
            if (end < 0)
                Unsupported(pattern);
            for (const QChar quoted : text.mid(at + 1, end - at - 1))
                addLiteral(quoted);
            at = end;
        } else if (c == u'\\' && at + 1 < text.size()) {
            addLiteral(text[++at]);
        } else if (c == u'_' && at + 1 < text.size()) {
            // An underscore asks for a gap as wide as the next character; here that is one blank,
            // and the character itself is dropped.
            addLiteral(u' ');
            ++at;
        } else if (QStringView(u"$-+(): ").contains(c)) {
            addLiteral(c);
        } else {
            Unsupported(pattern); // dates, times, fractions, colours, conditions, text placeholders
        }
    }
    return section;
}

// Digits placed under their placeholders, from the decimal point outwards: 0 shows a zero, ? a blank, # nothing.
QString Pad(QString digits, QStringView placeholders, bool integer)
{
    // A lone 0 is cleared so that the placeholders decide whether it shows: "#" gives nothing and
    // "0" puts it back. Digits beyond the placeholders are all kept, while 7 under "000" is filled
    // up to 007.
    if (integer) {
        if (digits == u"0")
            digits.clear();
        for (qsizetype at = placeholders.size() - digits.size() - 1; at >= 0; --at)
            digits.prepend(placeholders[at] == u'0' ? u"0" : placeholders[at] == u'?' ? u" " : u"");
        return digits;
    }
    for (qsizetype at = digits.size() - 1; at >= 0 && digits[at] == u'0' && placeholders[at] != u'0'; --at)
        digits[at] = placeholders[at] == u'?' ? u' ' : QChar();
    digits.remove(QChar());
    return digits;
}

// Commas are counted from the right, so 1234567 becomes 1,234,567. The digits may start with
// blanks that Pad put in for ?, and no comma follows a blank.
QString Group(const QString& digits)
{
    QString grouped;
    for (qsizetype at = 0; at < digits.size(); ++at) {
        if (at > 0 && (digits.size() - at) % 3 == 0 && digits[at - 1].isDigit())
            grouped += u',';
        grouped += digits[at];
    }
    return grouped;
}

QString Show(double number, const Section& section)
{
    if (section.integer.isEmpty() && section.fraction.isEmpty())
        return section.before + section.after; // a section of literals alone, as "zero" for 0
    // Scaling comes before rounding, so 0.125 under "0%" is rounded as 12.5 and shows 13%.
    number *= std::pow(100.0, section.percent);
    number /= std::pow(1000.0, section.thousands);
    const auto decimals = int(section.fraction.size());
    QString exponentText;
    if (!section.exponent.isEmpty()) {
        // The exponent leaves as many digits before the point as there are integer placeholders:
        // 12345 under "0.00E+00" gets exponent 4 and mantissa 1.23. Zero is set apart because it
        // has no logarithm.
        int exponent = number == 0 ? 0 : int(std::floor(std::log10(number))) - int(section.integer.size() - 1);
        double mantissa = Round(number / std::pow(10.0, exponent), decimals, RoundingMode::HalfAwayFromZero);
        // Rounding can carry into one digit too many: 9.996 with two decimals becomes 10.00, so it
        // is redone with the next exponent as 1.00E+01.
        if (mantissa >= std::pow(10.0, std::max<qsizetype>(section.integer.size(), 1))) {
            exponent += 1;
            mantissa = Round(number / std::pow(10.0, exponent), decimals, RoundingMode::HalfAwayFromZero);
        }
        number = mantissa;
        const QString digits = QString::number(std::abs(exponent));
        exponentText = QStringLiteral("E")
                       + QString::fromUtf16(exponent < 0           ? u"-"
                                            : section.exponentSign ? u"+"
                                                                   : u"")
                       + QString(std::max<qsizetype>(section.exponent.size() - digits.size(), 0), u'0') + digits;
    }
    const QString fixed = QString::number(Round(number, decimals, RoundingMode::HalfAwayFromZero), 'f', decimals);
    const qsizetype point = fixed.indexOf(u'.');
    QString integer = Pad(point < 0 ? fixed : fixed.left(point), section.integer, true);
    if (section.grouping)
        integer = Group(integer);
    const QString fraction = point < 0 ? QString() : Pad(fixed.mid(point + 1), section.fraction, false);
    // The point shows whenever the pattern has one, even if no decimals are left: 5 under "0.##"
    // is "5."
    return section.before + integer + (section.point ? QStringLiteral(".") : QString()) + fraction + exponentText
           + section.after;
}

} // namespace

QString FormatWithPattern(const Value& value, QStringView pattern)
{
    if (value.IsError())
        throw SpreadsheetError{value.Error()};
    const QStringList sections = Sections(pattern);
    // An empty cell counts as 0 and a text that reads as a number is formatted as one; other texts
    // and logical values have no number.
    const auto number = value.IsNumber()  ? std::optional(value.Number())
                        : value.IsEmpty() ? std::optional(0.0)
                        : value.IsText()  ? ParseNumber(value.Text())
                                          : std::nullopt;
    if (!number) {
        if (sections.size() < 4)
            return ToText(value);
        // The quotes are removed before the value is put in for @, so quotes inside the value
        // itself survive.
        QString text = sections[3];
        return text.remove(u'"').replace(u'@', ToText(value));
    }
    if (sections.size() == 1 && sections[0].compare(u"General", Qt::CaseInsensitive) == 0)
        return FormatNumber(*number);
    if (sections.size() == 1 && sections[0] == u"@")
        return FormatNumber(*number);
    // The negative section gets the magnitude and must show the sign by its own literals: -5 under
    // "0;(0)" is (5).
    if (*number < 0 && sections.size() > 1)
        return Show(-*number, Parse(sections[1], pattern));
    if (*number == 0 && sections.size() > 2)
        return Show(0, Parse(sections[2], pattern));
    // A negative number gets here only when there is a single section, and its minus goes before
    // all literals: -5 under "$0" is -$5.
    const QString shown = Show(std::fabs(*number), Parse(sections[0], pattern));
    return *number < 0 ? QStringLiteral("-") + shown : shown;
}

} // namespace Vontarel::Formula
