/*
 * Converts values to the number, text or logical an operator needs, orders two values, and guards
 * arithmetic results. A failure leaves as a thrown SpreadsheetError, so a caller that wants an
 * error value has to catch it. Compare leans on the rest: empties take the other side's kind,
 * kinds are ranked, and numbers go through ApproximatelyEqual.
 */
#include "Formula/Coercion.h"

#include "Formula/NumberText.h"
#include "Formula/Operand.h"

#include <cmath>

namespace Vontarel::Formula {

double ToNumber(const Value& value)
{
    if (value.IsNumber())
        return value.Number();
    if (value.IsEmpty())
        return 0;
    if (value.IsLogical())
        return value.Logical() ? 1 : 0;
    if (value.IsError())
        throw SpreadsheetError{value.Error()};
    if (const auto number = ParseNumber(value.Text()))
        return *number;
    throw SpreadsheetError{ErrorCode::Value};
}

QString ToText(const Value& value)
{
    if (value.IsError())
        throw SpreadsheetError{value.Error()};
    return ValueText(value);
}

bool ToLogical(const Value& value)
{
    if (value.IsLogical())
        return value.Logical();
    if (value.IsNumber())
        return value.Number() != 0;
    if (value.IsEmpty())
        return false;
    if (value.IsError())
        throw SpreadsheetError{value.Error()};
    if (value.Text().compare(u"TRUE", Qt::CaseInsensitive) == 0)
        return true;
    if (value.Text().compare(u"FALSE", Qt::CaseInsensitive) == 0)
        return false;
    throw SpreadsheetError{ErrorCode::Value};
}

bool ApproximatelyEqual(double a, double b)
{
    // Decided first because the strict < below fails for 0 against 0. For 0.1+0.2 against 0.3 the
    // difference is about 5.6e-17 and the bound about 1.1e-15, so they are equal. The bound is
    // relative, so no other number equals 0.
    if (a == b)
        return true;
    // 2^-48 of the larger magnitude: the last few bits of a double, well below the 15 digits shown.
    return std::fabs(a - b) < std::max(std::fabs(a), std::fabs(b)) * 3.552713678800501e-15;
}

double Checked(double number)
{
    if (!std::isfinite(number))
        throw SpreadsheetError{ErrorCode::Num};
    return number;
}

double RaiseToPower(double base, double exponent)
{
    if (base == 0 && exponent == 0)
        throw SpreadsheetError{ErrorCode::Num};
    // Must come before the call of pow, which gives infinity here and would end as #NUM! in
    // Checked.
    if (base == 0 && exponent < 0)
        throw SpreadsheetError{ErrorCode::Div0};
    if (base < 0 && exponent != std::trunc(exponent))
        throw SpreadsheetError{ErrorCode::Num};
    return Checked(std::pow(base, exponent));
}

namespace {

int Rank(const Value& value)
{
    return value.IsNumber() ? 0 : value.IsText() ? 1 : 2;
}

Value EmptyAs(const Value& other)
{
    if (other.IsText())
        return QString();
    if (other.IsLogical())
        return false;
    return 0.0;
}

} // namespace

int Compare(const Value& a, const Value& b)
{
    if (a.IsError())
        throw SpreadsheetError{a.Error()};
    if (b.IsError())
        throw SpreadsheetError{b.Error()};
    if (a.IsEmpty() && b.IsEmpty())
        return 0;
    // Both empty has returned above, so b has a kind to borrow. An empty against -1 compares 0
    // with -1 and gives 1.
    if (a.IsEmpty())
        return Compare(EmptyAs(b), b);
    if (b.IsEmpty())
        return Compare(a, EmptyAs(a));
    // Kinds are never converted here: the number 5 sorts before the text "3".
    if (Rank(a) != Rank(b))
        return Rank(a) < Rank(b) ? -1 : 1;
    if (a.IsNumber()) {
        if (ApproximatelyEqual(a.Number(), b.Number()))
            return 0;
        return a.Number() < b.Number() ? -1 : 1;
    }
    if (a.IsText()) {
        const int order = a.Text().compare(b.Text(), Qt::CaseInsensitive);
        return order < 0 ? -1 : order > 0 ? 1 : 0;
    }
    return int(a.Logical()) - int(b.Logical());
}

} // namespace Vontarel::Formula
