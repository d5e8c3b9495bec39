// The readers and writers of the single values a field can hold. Each reader takes exactly the kinds of JSON
// value that carry its type without loss, and throws JsonError for any other.

#include "Models/Json.h"

#include <cmath>
#include <limits>

namespace Vontarel::Json::Detail {
namespace {

// Only A to Z change; the bytes of non-ASCII characters are compared as they are, whatever the
// locale.
constexpr char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool SameIgnoringCase(QByteArrayView a, std::string_view b)
{
    // Equal lengths are what lets the loop index both views with the same i.
    if (a.size() != qsizetype(b.size()))
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i]))
            return false;
    }
    return true;
}

} // namespace

// The first match wins. A result of names.size() makes ReadRecord skip the member's value.
std::size_t FindMember(QByteArrayView name, std::span<const std::string_view> names)
{
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (SameIgnoringCase(name, names[i]))
            return i;
    }
    return names.size();
}

int ReadEnumName(Reader& reader, const QMetaEnum& enumeration)
{
    const QByteArrayView name = reader.Utf8();
    for (int i = 0; i < enumeration.keyCount(); ++i) {
        // Returns the member's value, not its index i; the two differ wherever an enumeration does
        // not count up from zero.
        if (SameIgnoringCase(name, enumeration.key(i)))
            return enumeration.value(i);
    }
    reader.Fail("a text that names no member of the enumeration");
}

void ReadValue(Reader& reader, int& value)
{
    value = reader.Int();
}

void ReadValue(Reader& reader, double& value)
{
    if (reader.Peek() != Token::String) {
        value = reader.Double();
        return;
    }
    // JSON has no literals for these three, so they travel as texts, spelt exactly as
    // Writer::Double writes them. Any other text fails, even `"1.5"`.
    const QByteArrayView word = reader.Utf8();
    if (word == "NaN")
        value = std::numeric_limits<double>::quiet_NaN();
    else if (word == "Infinity")
        value = std::numeric_limits<double>::infinity();
    else if (word == "-Infinity")
        value = -std::numeric_limits<double>::infinity();
    else
        reader.Fail("a number belongs here");
}

void ReadValue(Reader& reader, bool& value)
{
    value = reader.Bool();
}

void ReadValue(Reader& reader, QString& value)
{
    if (reader.Peek() == Token::Null) {
        reader.Null();
        value = QString();
    } else {
        value = reader.String();
    }
}

// A null fails here, in Utf8. A field whose date may be absent goes through the std::optional
// overload, which takes the null first.
void ReadValue(Reader& reader, Models::DateTime& value)
{
    const QByteArrayView utf8 = reader.Utf8();
    // A date is short and ASCII; it is parsed where it lies, without a QString of its own.
    std::array<char16_t, 48> text{};
    if (utf8.size() > qsizetype(text.size()))
        reader.Fail("a text that is no date");
    // Going through unsigned char keeps a byte such as 0xC3 at 0x00C3; where char is signed, it
    // would otherwise widen to 0xFFC3.
    for (qsizetype i = 0; i < utf8.size(); ++i)
        text[i] = static_cast<unsigned char>(utf8[i]);
    const auto date = Models::DateTime::Parse(QStringView(text.data(), utf8.size()));
    if (!date)
        reader.Fail("a text that is no date");
    value = *date;
}

void ReadValue(Reader& reader, QStringList& value)
{
    value.clear();
    if (!reader.BeginArray())
        return;
    // Each element is read in place into the new entry. A null element stays in the list as a null
    // text, whereas a list of records drops it.
    do
        ReadValue(reader, value.emplace_back());
    while (reader.NextElement());
}

void WriteValue(Writer& writer, int value)
{
    writer.Int(value);
}

void WriteValue(Writer& writer, double value)
{
    writer.Double(value);
}

void WriteValue(Writer& writer, bool value)
{
    writer.Bool(value);
}

void WriteValue(Writer& writer, const QString& value)
{
    writer.String(value);
}

void WriteValue(Writer& writer, Models::DateTime value)
{
    writer.String(value.ToString());
}

void WriteValue(Writer& writer, const QStringList& value)
{
    writer.BeginArray();
    // A null text in the list is written as null, which ReadValue turns back into a null text.
    for (const QString& text : value)
        writer.String(text);
    writer.EndArray();
}

} // namespace Vontarel::Json::Detail
