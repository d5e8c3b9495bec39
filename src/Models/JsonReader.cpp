// The tokenizer follows the JSON grammar to the letter (RFC 8259): no comments, no trailing commas, no raw
// control characters in texts. A UTF-8 byte-order mark before the value is passed over; bytes that are not UTF-8
// become U+FFFD, as everywhere in Qt.

#include "Models/JsonReader.h"

#include "Core/Text.h"
#include "Models/Json.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>

namespace Vontarel::Json::Detail {
namespace {

constexpr bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Bytes at which a plain run of text stops: the closing quote, an escape, or a control character.
constexpr auto TextStops = [] {
    // The table is indexed by the unsigned byte. Entries from 0x80 up stay false, so multi-byte
    // UTF-8 passes through a plain run untouched.
    std::array<bool, 256> stops{};
    for (int c = 0; c < 0x20; ++c)
        stops[c] = true;
    stops['"'] = true;
    stops['\\'] = true;
    return stops;
}();

int HexDigit(char c)
{
    if (IsDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Encodes one code point in one to four bytes: U+20AC takes the third branch and gives E2 82 AC.
// The caller must have replaced surrogates already, since they would be encoded here like any
// other code.
void AppendUtf8(QByteArray& out, char32_t code)
{
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xF0 | (code >> 18));
        out += char(0x80 | ((code >> 12) & 0x3F));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

} // namespace

// The reader keeps pointers into the caller's bytes and copies nothing, so those bytes must
// outlive it.
Reader::Reader(QByteArrayView json)
    : _begin(json.data())
    , _at(json.data())
    , _end(json.data() + json.size())
{
    // Only _at moves past the mark, so the offsets in errors still count its three bytes.
    if (json.startsWith("\xEF\xBB\xBF"))
        _at += 3;
}

// The offset is where _at stands at the throw: the first byte of an unexpected value, but just
// past the digits of a number that is out of range.
void Reader::Fail(const char* problem) const
{
    throw JsonError(Format("The JSON text is not valid at byte {0}: {1}.", qint64(_at - _begin), problem));
}

void Reader::SkipSpace()
{
    while (_at != _end && (*_at == ' ' || *_at == '\n' || *_at == '\r' || *_at == '\t'))
        ++_at;
}

// Judges by the first byte alone, so a misspelt `nul` is still Token::Null here and fails only in
// Literal. White space is consumed but the value is not, so a repeated call gives the same answer.
Token Reader::Peek()
{
    SkipSpace();
    if (_at == _end)
        Fail("the text ends where a value belongs");
    switch (*_at) {
    case '{':
        return Token::Object;
    case '[':
        return Token::Array;
    case '"':
        return Token::String;
    case 'n':
        return Token::Null;
    case 't':
        return Token::True;
    case 'f':
        return Token::False;
    default:
        if (*_at == '-' || IsDigit(*_at))
            return Token::Number;
        Fail("no value starts here");
    }
}

void Reader::Literal(const char* word, int length)
{
    // The length is tested first so that memcmp cannot read past the end. What follows the word is
    // left to the next call: the x of `nullx` fails in Continue or End.
    if (_end - _at < length || std::memcmp(_at, word, length) != 0)
        Fail("a misspelt literal");
    _at += length;
}

void Reader::Null()
{
    SkipSpace();
    Literal("null", 4);
}

bool Reader::Bool()
{
    switch (Peek()) {
    case Token::True:
        Literal("true", 4);
        return true;
    case Token::False:
        Literal("false", 5);
        return false;
    default:
        Fail("true or false belongs here");
    }
}

QByteArrayView Reader::Number(bool& integral)
{
    SkipSpace();
    const char* start = _at;
    // Wants at least one digit, so `-`, `1.` and `1e` all fail.
    const auto digits = [this] {
        const char* first = _at;
        while (_at != _end && IsDigit(*_at))
            ++_at;
        if (_at == first)
            Fail("a digit belongs here");
    };
    if (_at != _end && *_at == '-')
        ++_at;
    // A leading zero stands alone: of `012` only the 0 is taken, and the 1 then fails where a
    // comma, a closing bracket or the end is expected.
    if (_at != _end && *_at == '0')
        ++_at;
    else
        digits();
    integral = true;
    if (_at != _end && *_at == '.') {
        ++_at;
        digits();
        integral = false;
    }
    if (_at != _end && (*_at == 'e' || *_at == 'E')) {
        ++_at;
        if (_at != _end && (*_at == '+' || *_at == '-'))
            ++_at;
        digits();
        integral = false;
    }
    return {start, _at - start};
}

int Reader::Int()
{
    if (Peek() != Token::Number)
        Fail("an integer belongs here");
    bool integral = false;
    const QByteArrayView text = Number(integral);
    // Ten digits and a sign cannot overflow 64 bits; anything longer is a double, or out of range anyway.
    if (integral && text.size() <= 11) {
        const bool negative = text.front() == '-';
        qint64 value = 0;
        for (const char c : text.sliced(negative ? 1 : 0))
            value = value * 10 + (c - '0');
        value = negative ? -value : value;
        if (value < INT_MIN || value > INT_MAX)
            Fail("an integer beyond the range of int");
        return int(value);
    }
    // Reached by forms such as `1e3` and `2.0`, which give 1000 and 2, and by whole numbers longer
    // than 11 characters.
    double value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // The range is checked before the cast below, because converting a double outside the range of
    // int is undefined behaviour.
    if (error != std::errc() || end != text.end() || value < INT_MIN || value > INT_MAX)
        Fail("an integer beyond the range of int");
    if (value != std::trunc(value))
        Fail("a fraction where an integer belongs");
    return int(value);
}

double Reader::Double()
{
    if (Peek() != Token::Number)
        Fail("a number belongs here");
    bool integral = false;
    const QByteArrayView text = Number(integral);
    double value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    if (error != std::errc() || end != text.end())
        Fail("a number beyond the range of a double");
    return value;
}

// A text without escapes is returned as a view of the input itself. One with escapes is built in
// _scratch, which the next such text overwrites, so a caller must be done with the view before it
// reads on.
QByteArrayView Reader::Utf8()
{
    if (Peek() != Token::String)
        Fail("a text belongs here");
    const char* start = ++_at;
    while (_at != _end && !TextStops[static_cast<unsigned char>(*_at)])
        ++_at;
    // The position of the closing quote gives the length, and the same expression steps past the
    // quote.
    if (_at != _end && *_at == '"')
        return {start, _at++ - start};

    // The slow way, for a text with escapes.
    _scratch.clear();
    _scratch.append(start, _at - start);
    while (true) {
        if (_at == _end)
            Fail("the text ends inside a text");
        const char c = *_at;
        if (c == '"')
            break;
        if (static_cast<unsigned char>(c) < 0x20)
            Fail("a control character inside a text");
        if (c != '\\') {
            _scratch += c;
            ++_at;
            continue;
        }
        if (_end - _at < 2)
            Fail("the text ends inside an escape");
        const char escaped = _at[1];
        _at += 2;
        switch (escaped) {
        case '"':
        case '\\':
        case '/':
            _scratch += escaped;
            break;
        case 'b':
            _scratch += '\b';
            break;
        case 'f':
            _scratch += '\f';
            break;
        case 'n':
            _scratch += '\n';
            break;
        case 'r':
            _scratch += '\r';
            break;
        case 't':
            _scratch += '\t';
            break;
        case 'u': {
            const auto unit = [this] {
                if (_end - _at < 4)
                    Fail("the text ends inside an escape");
                int value = 0;
                for (int i = 0; i < 4; ++i) {
                    const int digit = HexDigit(_at[i]);
                    if (digit < 0)
                        Fail("a \\u escape without four hex digits");
                    value = value * 16 + digit;
                }
                _at += 4;
                return char32_t(value);
            };
            char32_t code = unit();
            const bool high = code >= 0xD800 && code < 0xDC00;
            if (high && _end - _at >= 2 && _at[0] == '\\' && _at[1] == 'u') {
                const char* pair = _at;
                _at += 2;
                const char32_t low = unit();
                if (low >= 0xDC00 && low < 0xE000)
                    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                else
                    _at = pair;
            }
            // A lone half of a surrogate pair has no UTF-8; it reads as the replacement character.
            AppendUtf8(_scratch, code >= 0xD800 && code < 0xE000 ? char32_t(0xFFFD) : code);
            break;
        }
        default:
            Fail("an unknown escape");
        }
    }
    ++_at;
    return _scratch;
}

QString Reader::String()
{
    const QByteArrayView utf8 = Utf8();
    // fromUtf8 of nothing is the absent text; an empty one is not absent.
    return utf8.isEmpty() ? QStringLiteral("") : QString::fromUtf8(utf8);
}

// An empty container is left at once and never counted in _depth, so NextMember or NextElement may
// be called only after a true result.
bool Reader::Enter(Token kind, char close, const char* problem)
{
    if (Peek() != kind)
        Fail(problem);
    ++_at;
    SkipSpace();
    if (_at != _end && *_at == close) {
        ++_at;
        return false;
    }
    // This keeps the write to _open within its array. A 65th open bracket fails if it holds
    // anything, while an empty one at that level still passes.
    if (_depth == MaxDepth)
        Fail("nesting deeper than any record");
    _open[_depth++] = close;
    return true;
}

bool Reader::Continue(char close, const char* problem)
{
    SkipSpace();
    // A comma promises another value: in `[1,]` this returns true and the next Peek fails at the
    // bracket, which is how a trailing comma is refused.
    if (_at != _end && *_at == ',') {
        ++_at;
        return true;
    }
    if (_at == _end || *_at != close)
        Fail(problem);
    ++_at;
    --_depth;
    return false;
}

bool Reader::BeginObject()
{
    return Enter(Token::Object, '}', "an object belongs here");
}

bool Reader::NextMember()
{
    return Continue('}', "a comma or the end of the object belongs here");
}

bool Reader::BeginArray()
{
    return Enter(Token::Array, ']', "an array belongs here");
}

bool Reader::NextElement()
{
    return Continue(']', "a comma or the end of the array belongs here");
}

QByteArrayView Reader::Name()
{
    SkipSpace();
    if (_at == _end || *_at != '"')
        Fail("a member's name belongs here");
    // Passing the white space and the colon does not touch _scratch, so the view is still good
    // when it is returned.
    const QByteArrayView name = Utf8();
    SkipSpace();
    if (_at == _end || *_at != ':')
        Fail("a colon belongs here");
    ++_at;
    return name;
}

void Reader::Skip()
{
    // A loop over an explicit stack rather than recursion: an ignored member may hold anything.
    const int base = _depth;
    // Brackets the caller has open are counted in base and are not left here. A plain value such
    // as `5` leaves _depth at base, so the loop ends after one round.
    do {
        switch (Peek()) {
        case Token::Object:
            if (BeginObject()) {
                Name();
                // In a do-while this goes to the loop condition, which holds because entering the
                // bracket raised _depth above base. The next round then reads the first member's
                // value.
                continue;
            }
            break;
        case Token::Array:
            if (BeginArray())
                continue;
            break;
        case Token::String:
            Utf8();
            break;
        case Token::Number: {
            bool integral = false;
            Number(integral);
            break;
        }
        case Token::Null:
            Null();
            break;
        case Token::True:
        case Token::False:
            Bool();
            break;
        }
        // The value is complete: leave what it completes, up to the next value that is still to be passed.
        while (_depth > base) {
            // _open tells which kind of bracket is innermost. After the 1 in `{"a":[1],"b":2}`,
            // NextElement leaves the array, NextMember finds the comma, Name passes `"b":`, and
            // the break leads to the round that reads 2.
            const bool inObject = _open[_depth - 1] == '}';
            if (inObject ? NextMember() : NextElement()) {
                if (inObject)
                    Name();
                break;
            }
        }
    } while (_depth > base);
}

void Reader::End()
{
    // Without this call a text such as `{} x` would be accepted, since reading a record stops at
    // its closing bracket.
    SkipSpace();
    if (_at != _end)
        Fail("more follows the value");
}

} // namespace Vontarel::Json::Detail
