/*
 * Holds the text helpers shared by the rest of the program: filling patterns, comparing,
 * flattening, escaping, splitting names and sorting. They work on their arguments and return new
 * text, except SortTexts, which reorders the caller's list. EscapeControls uses Format, and so
 * Substitute, for its hexadecimal forms.
 */
#include "Core/Text.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>

namespace Vontarel {
namespace {

/// What EscapeControls writes out: C0, DEL, C1, the line and paragraph separators, and its own backslash.
bool IsEscaped(QChar character)
{
    const char16_t code = character.unicode();
    return code < 0x20 || code == u'\\' || (code >= 0x7f && code <= 0x9f) || code == 0x2028 || code == 0x2029;
}

} // namespace

// Walks the pattern once and appends values straight to the output, so a value that itself holds
// "{1}" is left alone. A place is one digit between braces; one without a value, such as "{5}"
// with two values, stays as written.
QString Detail::Substitute(const QString& pattern, const QStringList& values)
{
    QString text;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const bool isPlace = pattern[i] == u'{' && i + 2 < pattern.size() && pattern[i + 2] == u'}';
        const int index = isPlace ? pattern[i + 1].digitValue() : -1;
        if (index >= 0 && index < values.size()) {
            text += values[index];
            // Together with the loop's own step this passes the three characters of the place.
            i += 2;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

bool IsBlank(const QString& text)
{
    return QStringView(text).trimmed().isEmpty();
}

bool IsSameText(const QString& a, const QString& b)
{
    return a == b && a.isNull() == b.isNull();
}

QString FlattenText(QString text)
{
    if (IsBlank(text))
        return text;
    // The pair goes first, so that a Windows line end becomes one blank and not two.
    return text.replace("\r\n", " ").replace(u'\r', u' ').replace(u'\n', u' ');
}

QString EscapeControls(const QString& text)
{
    if (std::none_of(text.begin(), text.end(), IsEscaped))
        return text;
    QString escaped;
    escaped.reserve(text.size() + 16);
    // The backslash must be escaped too, or a literal "\n" in the text would look like an escaped
    // line feed. Codes are padded to two digits: 7 becomes "\x07".
    for (const QChar character : text) {
        const char16_t code = character.unicode();
        if (!IsEscaped(character))
            escaped += character;
        else if (code == u'\\')
            escaped += u"\\\\";
        else if (code == u'\n')
            escaped += u"\\n";
        else if (code == u'\r')
            escaped += u"\\r";
        else if (code == u'\t')
            escaped += u"\\t";
        else
            escaped += Format(code > 0xff ? "\\u{0}" : "\\x{0}", QString::number(code, 16).rightJustified(2, u'0'));
    }
    return escaped;
}

QString SplitCamelCase(QString value)
{
    // Runs first and parts an acronym from the word after it: in "PDFReport" it matches "FRe" and
    // gives "PDF Report". The second pattern then parts a small letter from what follows it.
    static const QRegularExpression afterAcronym(R"((\P{Ll})(\P{Ll}\p{Ll}))");
    static const QRegularExpression afterWord(R"((\p{Ll})(\P{Ll}))");
    return value.replace(afterAcronym, R"(\1 \2)").replace(afterWord, R"(\1 \2)");
}

QCollator TextCollator()
{
    QLocale locale;
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English);
    return QCollator(locale);
}

void SortTexts(QStringList& texts)
{
    const QCollator collator = TextCollator();
    // Equal texts fall back to their place, which keeps the sort stable; std::stable_sort's buffer is deprecated.
    QList<std::pair<QString, qsizetype>> keyed;
    keyed.reserve(texts.size());
    for (qsizetype index = 0; index < texts.size(); ++index)
        keyed.append({texts.at(index), index});
    // The index decides only when the collator finds two texts equal, which also gives std::sort
    // the strict order it needs.
    std::sort(keyed.begin(), keyed.end(), [&collator](const auto& a, const auto& b) {
        const int order = collator.compare(a.first, b.first);
        return order != 0 ? order < 0 : a.second < b.second;
    });
    for (qsizetype index = 0; index < texts.size(); ++index)
        texts[index] = keyed.at(index).first;
}

} // namespace Vontarel
