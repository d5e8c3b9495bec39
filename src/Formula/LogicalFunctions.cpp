// Conditions and tests of a value's kind. IF and IFERROR evaluate only the argument they give.

#include "Formula/Coercion.h"
#include "Formula/Functions.h"
#include "Formula/Unevaluable.h"

#include <array>

namespace Vontarel::Formula {

namespace {

Operand If(Arguments& arguments)
{
    if (arguments.Logical(0))
        return arguments.Get(1);
    if (arguments.Count() > 2)
        return arguments.Get(2);
    return Value(false);
}

Operand IfError(Arguments& arguments)
{
    Operand value = arguments.Get(0);
    if (value.IsSingle() && value.values.front().IsError())
        return arguments.Get(1);
    return value;
}

// In a range only logicals and numbers take part; a call without any is #VALUE!.
template <bool all>
Operand Combine(Arguments& arguments)
{
    bool result = all;
    bool any = false;
    const auto take = [&](bool logical) {
        result = all ? result && logical : result || logical;
        any = true;
    };
    for (int index = 0; index < arguments.Count(); ++index) {
        const Operand operand = arguments.Get(index);
        if (operand.reference || !operand.IsSingle()) {
            for (const Value& value : operand.values) {
                if (value.IsError())
                    throw SpreadsheetError{value.Error()};
                if (value.IsLogical() || value.IsNumber())
                    take(ToLogical(value));
            }
        } else {
            take(ToLogical(operand.values.front()));
        }
    }
    if (!any)
        throw SpreadsheetError{ErrorCode::Value};
    return result;
}

template <bool (Value::*test)() const>
Operand Is(Arguments& arguments)
{
    return (arguments.Scalar(0).*test)();
}

// ISBLANK asks about a cell: a value written into the call is never blank.
Operand IsBlank(Arguments& arguments)
{
    const Operand operand = arguments.Get(0);
    if (!operand.IsSingle())
        throw Unevaluable(Gap::Unsupported, QStringLiteral("ISBLANK of a range."));
    return operand.reference && operand.values.front().IsEmpty();
}

const std::array functions = {
    Function{u"IF", 2, 3, If},
    Function{u"IFERROR", 2, 2, IfError},
    Function{u"AND", 1, Many, Combine<true>},
    Function{u"OR", 1, Many, Combine<false>},
    Function{u"NOT", 1, 1, [](Arguments& a) { return Operand(!a.Logical(0)); }},
    Function{u"ISBLANK", 1, 1, IsBlank},
    Function{u"ISNUMBER", 1, 1, Is<&Value::IsNumber>},
    Function{u"ISTEXT", 1, 1, Is<&Value::IsText>},
    Function{u"ISERROR", 1, 1, Is<&Value::IsError>},
};

} // namespace

std::span<const Function> LogicalFunctions()
{
    return functions;
}

} // namespace Vontarel::Formula
