/*
 * Gives functions typed access to their arguments and finds a function by name. Each accessor
 * evaluates its expression anew on every call, through Get, so a function that needs a value twice
 * should keep it. Scalar narrows the operand to one value, and the typed accessors convert that.
 */
#include "Formula/Functions.h"

#include "Formula/Coercion.h"
#include "Formula/Unevaluable.h"

#include <QHash>

#include <cmath>

namespace Vontarel::Formula {

bool Arguments::IsGiven(int index) const
{
    if (index >= Count())
        return false;
    const Expression& expression = _expressions[std::size_t(index)];
    return expression.kind != Expression::Kind::Literal || !expression.literal.IsEmpty();
}

Operand Arguments::Get(int index) const
{
    return _evaluator.Evaluate(_expressions[std::size_t(index)], _arrays);
}

Value Arguments::Scalar(int index) const
{
    Operand operand = Get(index);
    if (!operand.IsSingle())
        throw Unevaluable(Gap::Unsupported, QStringLiteral("A range stands where one value is expected."));
    return std::move(operand.values.front());
}

double Arguments::Number(int index) const
{
    return ToNumber(Scalar(index));
}

double Arguments::Number(int index, double absent) const
{
    return IsGiven(index) ? Number(index) : absent;
}

int Arguments::Integer(int index, int absent) const
{
    if (!IsGiven(index))
        return absent;
    // Cuts towards zero, so -2.7 gives -2. The range is checked before the cast, since converting
    // a double that does not fit an int is undefined.
    const double number = std::trunc(Number(index));
    if (std::fabs(number) > 2'147'483'647.0)
        throw SpreadsheetError{ErrorCode::Num};
    return int(number);
}

QString Arguments::Text(int index) const
{
    return ToText(Scalar(index));
}

bool Arguments::Logical(int index, bool absent) const
{
    // Unlike the numeric accessors, this tests only the count: an argument left empty between
    // commas is FALSE, not the default.
    return index < Count() ? ToLogical(Scalar(index)) : absent;
}

const Function* FindFunction(QStringView name)
{
    // Built on the first call. It holds pointers into the tables, which must therefore outlive it.
    // An unknown name gives a null pointer.
    static const QHash<QStringView, const Function*> functions = [] {
        QHash<QStringView, const Function*> byName;
        for (const auto table : {MathFunctions(), AggregateFunctions(), ConditionalFunctions(), LogicalFunctions(),
                                 TextFunctions(), LookupFunctions()})
            for (const Function& function : table)
                byName.insert(function.name, &function);
        return byName;
    }();
    return functions.value(name);
}

} // namespace Vontarel::Formula
