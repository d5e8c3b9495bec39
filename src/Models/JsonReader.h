#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>

/// A pull tokenizer over UTF-8 JSON bytes. The record reader asks it for the value it expects next, so a project
/// goes from the bytes straight into its records, with no document tree in between: that tree would cost as much
/// time and memory again as the records themselves.
///
/// Every method that meets something other than what it was asked for throws JsonError, naming the byte offset.
/// Nothing here recurses, and nesting is counted against MaxDepth, so no text can exhaust the stack.
namespace Vontarel::Json::Detail {

/// The deepest nesting of arrays and objects any text may have. A project's tree is 15 levels deep below a
/// group tree that adds two levels per generation; 64 leaves room for any real tree, and keeps the recursion of
/// the record reader small whatever a text holds.
inline constexpr int MaxDepth = 64;

enum class Token : char { Null, False, True, Number, String, Array, Object };

class Reader
{
public:
    explicit Reader(QByteArrayView json);

    /// The kind of the next value, which stays unread.
    Token Peek();

    void Null();
    bool Bool();
    /// An integer-valued number in the range of int.
    int Int();
    double Double();
    QString String();
    /// The UTF-8 of the next text, escapes decoded. Valid until the next text is read.
    QByteArrayView Utf8();

    /// Enters an object; false, with the object already left, when it has no members.
    bool BeginObject();
    /// The name of the next member, and its colon. Valid until the next text is read.
    QByteArrayView Name();
    /// After a member's value: true when another member follows, false when the object has ended.
    bool NextMember();
    /// Enters an array; false, with the array already left, when it has no elements.
    bool BeginArray();
    /// After an element: true when another follows, false when the array has ended.
    bool NextElement();

    /// Passes over the next value, whatever it holds, checking it as strictly as any other.
    void Skip();
    /// Checks that only white space remains.
    void End();

    [[noreturn]] void Fail(const char* problem) const;

private:
    void SkipSpace();
    void Literal(const char* word, int length);
    /// The number's text; `integral` tells whether it has neither fraction nor exponent.
    QByteArrayView Number(bool& integral);
    /// Enters an array or object, counting its depth; false when it is empty and already left.
    bool Enter(Token kind, char close, const char* problem);
    /// After a value inside one: true at a comma, false at the closing bracket, which it leaves.
    bool Continue(char close, const char* problem);

    const char* _begin;
    const char* _at;
    const char* _end;
    int _depth = 0;
    /// The closing bracket of each array and object entered.
    std::array<char, MaxDepth> _open{};
    QByteArray _scratch;
};

} // namespace Vontarel::Json::Detail
