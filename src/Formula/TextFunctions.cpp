// Functions on texts. Lengths and positions count UTF-16 code units, as the xlsx convention does.

#include "Formula/Functions.h"
#include "Formula/NumberFormat.h"
#include "Formula/NumberText.h"

#include <array>

namespace Vontarel::Formula {

namespace {

Operand Concatenate(Arguments& arguments)
{
    QString text;
    for (int index = 0; index < arguments.Count(); ++index)
        text += arguments.Text(index);
    return text;
}

// The character count for LEFT and RIGHT, 1 when the argument is left out. A negative one must be
// refused here, because QString's left and right would take it as the whole text.
int Count(Arguments& arguments, int index)
{
    const int count = arguments.Integer(index, 1);
    if (count < 0)
        throw SpreadsheetError{ErrorCode::Value};
    return count;
}

Operand Left(Arguments& arguments)
{
    const QString text = arguments.Text(0);
    return text.left(Count(arguments, 1));
}

Operand Right(Arguments& arguments)
{
    const QString text = arguments.Text(0);
    return text.right(Count(arguments, 1));
}

Operand Mid(Arguments& arguments)
{
    const QString text = arguments.Text(0);
    const int start = arguments.Integer(1);
    const int count = arguments.Integer(2);
    if (start < 1 || count < 0)
        throw SpreadsheetError{ErrorCode::Value};
    // Positions start at 1 in a formula and at 0 in QString: MID("abcdef", 2, 3) becomes mid(1,
    // 3), which is "bcd". A start past the end gives an empty text.
    return text.mid(start - 1, count);
}

// Blanks at either end go, and runs of blanks inside become one; other white space stays.
Operand Trim(Arguments& arguments)
{
    QString trimmed;
    for (const QChar c : arguments.Text(0)) {
        // A blank is kept only after a non-blank, so at most one can be left at the end: "  a  b "
        // becomes "a b " in this loop, and the chop below removes the last.
        if (c == u' ' && (trimmed.isEmpty() || trimmed.endsWith(u' ')))
            continue;
        trimmed += c;
    }
    if (trimmed.endsWith(u' '))
        trimmed.chop(1);
    return trimmed;
}

Operand ValueOf(Arguments& arguments)
{
    const Value value = arguments.Scalar(0);
    if (value.IsNumber())
        return value;
    if (value.IsError())
        throw SpreadsheetError{value.Error()};
    if (value.IsEmpty())
        return 0.0;
    if (value.IsText())
        if (const auto number = ParseNumber(value.Text()))
            return *number;
    // A logical ends here, as does a text that does not parse as a number.
    throw SpreadsheetError{ErrorCode::Value};
}

Operand Text(Arguments& arguments)
{
    // Taken as a value, not as a text, so that the formatter still sees its type.
    const Value value = arguments.Scalar(0);
    return FormatWithPattern(value, arguments.Text(1));
}

// Each entry gives the name, the fewest and the most arguments, and the code to run.
const std::array functions = {
    Function{u"CONCATENATE", 1, Many, Concatenate},
    Function{u"LEN", 1, 1, [](Arguments& a) { return Operand(double(a.Text(0).size())); }},
    Function{u"LEFT", 1, 2, Left},
    Function{u"RIGHT", 1, 2, Right},
    Function{u"MID", 3, 3, Mid},
    Function{u"TRIM", 1, 1, Trim},
    Function{u"UPPER", 1, 1, [](Arguments& a) { return Operand(a.Text(0).toUpper()); }},
    Function{u"LOWER", 1, 1, [](Arguments& a) { return Operand(a.Text(0).toLower()); }},
    Function{u"VALUE", 1, 1, ValueOf},
    Function{u"TEXT", 2, 2, Text},
};

} // namespace

std::span<const Function> TextFunctions()
{
    return functions;
}

} // namespace Vontarel::Formula
