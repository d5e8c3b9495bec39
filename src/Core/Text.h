#pragma once

#include <QCollator>
#include <QMetaEnum>
#include <QString>
#include <QStringList>

#include <concepts>

namespace Vontarel {

namespace Detail {

inline QString ToText(const QString& text)
{
    return text;
}

QString ToText(std::integral auto number)
{
    return QString::number(number);
}

QString Substitute(const QString& pattern, const QStringList& values);

} // namespace Detail

/// Fills the places "{0}", "{1}"... of `pattern` with texts and integers. The values are never searched for places.
template <typename... Values>
QString Format(const QString& pattern, const Values&... values)
{
    return Detail::Substitute(pattern, {Detail::ToText(values)...});
}

/// Whether the text is absent, empty or only white space.
bool IsBlank(const QString& text);

/// Equality that, unlike `==`, tells an absent text from an empty one.
bool IsSameText(const QString& a, const QString& b);

/// The text on one line: every line break becomes a blank.
QString FlattenText(QString text);

/// The text with its control characters written out, for the log: a name or an answer from outside then stays on
/// its line and shows what it held. Line feed, carriage return and tab become "\n", "\r" and "\t"; the other C0
/// characters, DEL and the C1 range "\xhh"; the line and paragraph separators "\u2028" and "\u2029". The
/// backslash becomes "\\", so that the escaped text reads back to the original. Every other character, of any
/// script, stays as it is.
QString EscapeControls(const QString& text);

/// "AwaitingVerification" as "Awaiting Verification". Acronyms stay whole.
QString SplitCamelCase(QString value);

/// The collation of the user's language. Under the C locale QCollator sorts by code point, so English stands in.
QCollator TextCollator();

/// Sorts the texts in the user's alphabetical order; equal texts keep their order.
void SortTexts(QStringList& texts);

/// The name of an enumeration member, or its number when a newer server sent one that has none.
template <typename Enum>
QString GetDescription(Enum value)
{
    const int number = static_cast<int>(value);
    const char* name = QMetaEnum::fromType<Enum>().valueToKey(number);
    return name ? QString::fromLatin1(name) : QString::number(number);
}

} // namespace Vontarel
