/*
 * Builds JSON by appending to one byte buffer, with a single flag deciding where commas go. Every
 * value passes through BeforeValue, which adds a comma if something precedes it at the same level.
 * Opening a bracket or writing a name clears the flag, and closing a bracket sets it again.
 * Nothing here checks that brackets match or that names and values alternate; that is up to the
 * caller.
 */
#include "Models/JsonWriter.h"

#include <charconv>
#include <cmath>

namespace Vontarel::Json::Detail {

void Writer::BeforeValue()
{
    if (_comma)
        _out += ',';
    _comma = true;
}

void Writer::Open(char bracket)
{
    BeforeValue();
    _out += bracket;
    _comma = false;
}

void Writer::Close(char bracket)
{
    _out += bracket;
    _comma = true;
}

void Writer::Name(const char* name)
{
    BeforeValue();
    Quoted(name);
    _out += ':';
    _comma = false;
}

void Writer::Null()
{
    BeforeValue();
    _out += "null";
}

void Writer::Bool(bool value)
{
    BeforeValue();
    _out += value ? "true" : "false";
}

void Writer::Int(qint64 value)
{
    BeforeValue();
    char digits[24];
    const auto result = std::to_chars(std::begin(digits), std::end(digits), value);
    _out.append(digits, result.ptr - digits);
}

void Writer::Double(double value)
{
    if (std::isnan(value)) {
        String(QStringLiteral("NaN"));
    } else if (std::isinf(value)) {
        String(value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity"));
    } else {
        BeforeValue();
        // The shortest form that reads back exactly takes at most 24 characters, as in
        // -2.2250738585072014e-308, so to_chars has room.
        char digits[32];
        const auto result = std::to_chars(std::begin(digits), std::end(digits), value);
        _out.append(digits, result.ptr - digits);
    }
}

void Writer::String(const QString& text)
{
    if (text.isNull()) {
        Null();
        return;
    }
    BeforeValue();
    Quoted(text.toUtf8());
}

void Writer::Quoted(QByteArrayView utf8)
{
    static constexpr char hex[] = "0123456789abcdef";
    _out += '"';
    for (const char c : utf8) {
        // Where char is signed, UTF-8 bytes from 0x80 up would be negative and be mistaken for
        // control characters below.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            _out += '\\';
            _out += c;
        } else if (byte >= 0x20) {
            _out += c;
        } else if (c == '\n') {
            _out += "\\n";
        } else if (c == '\r') {
            _out += "\\r";
        } else if (c == '\t') {
            _out += "\\t";
        } else {
            const char escape[] = {'\\', 'u', '0', '0', hex[byte >> 4], hex[byte & 0xF]};
            _out.append(escape, sizeof escape);
        }
    }
    _out += '"';
}

} // namespace Vontarel::Json::Detail
