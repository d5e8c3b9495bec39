// Arithmetic, rounding and the elementary functions.

#include "Formula/Coercion.h"
#include "Formula/Functions.h"
#include "Formula/NumberText.h"
#include "Formula/Rounding.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Vontarel::Formula {

namespace {

// Shared by ROUND, ROUNDUP, ROUNDDOWN and TRUNC, which differ only in the mode their table entry
// passes.
Operand Rounded(Arguments& arguments, RoundingMode mode)
{
    const double number = arguments.Number(0);
    return Round(number, arguments.Integer(1), mode);
}

// A quotient like 0.3 / 0.1 is 2.9999999999999996 in binary; taken to 15 digits it is the 3 that was meant.
double Multiples(double number, double step)
{
    return RoundToSignificant(number / step, 15);
}

// When both arguments are negative the work is done on their magnitudes and negated, which rounds
// away from zero: CEILING(-7, -2) takes ceil(3.5) = 4 and gives -8. A negative number with a
// positive step rounds up towards zero, so CEILING(-7, 2) is -6.
Operand Ceiling(Arguments& arguments)
{
    const double number = arguments.Number(0);
    const double step = arguments.Number(1);
    if (number == 0 || step == 0)
        return 0.0;
    if (number > 0 && step < 0)
        throw SpreadsheetError{ErrorCode::Num};
    if (number < 0 && step < 0)
        return -std::ceil(Multiples(-number, -step)) * -step + 0.0;
    // Adding 0.0 turns a negative zero into plain 0: CEILING(-1, 2) has ceil(-0.5), which is -0.
    return std::ceil(Multiples(number, step)) * step + 0.0;
}

// The mirror of Ceiling: FLOOR(-7, -2) is -6 and FLOOR(-7, 2) is -8. Here the step is tested
// before the number, so FLOOR(0, 0) is a division error, where CEILING(0, 0) is 0.
Operand Floor(Arguments& arguments)
{
    const double number = arguments.Number(0);
    const double step = arguments.Number(1);
    if (step == 0)
        throw SpreadsheetError{ErrorCode::Div0};
    if (number == 0)
        return 0.0;
    if (number > 0 && step < 0)
        throw SpreadsheetError{ErrorCode::Num};
    if (number < 0 && step < 0)
        return -std::floor(Multiples(-number, -step)) * -step + 0.0;
    return std::floor(Multiples(number, step)) * step + 0.0;
}

Operand Mod(Arguments& arguments)
{
    const double number = arguments.Number(0);
    const double divisor = arguments.Number(1);
    if (divisor == 0)
        throw SpreadsheetError{ErrorCode::Div0};
    // Flooring the quotient gives the remainder the divisor's sign: MOD(-7, 3) is -7 - 3 * -3 = 2.
    const double remainder = number - divisor * std::floor(Multiples(number, divisor));
    // MOD(3.3, 1.1) leaves only the noise of 3.3 and 1.1 in binary: that is 0.
    if (std::fabs(remainder) <= std::fabs(divisor) * 1e-14 || ApproximatelyEqual(remainder, divisor))
        return 0.0;
    return Checked(remainder);
}

Operand Power(Arguments& arguments)
{
    const double base = arguments.Number(0);
    return RaiseToPower(base, arguments.Number(1));
}

Operand Logarithm(double number, double base)
{
    if (number <= 0 || base <= 0)
        throw SpreadsheetError{ErrorCode::Num};
    // The logarithm of 1 is 0, which would become the divisor below.
    if (base == 1)
        throw SpreadsheetError{ErrorCode::Div0};
    // log10 keeps LOG10(1000) exactly 3, so that INT of it is 3 and not 2.
    return Checked(base == 10 ? std::log10(number) : std::log(number) / std::log(base));
}

// Adapts a plain function of one number to the signature the table needs. The function may throw a
// SpreadsheetError itself, as Sqrt and Ln do for arguments outside their domain.
template <double (*f)(double)>
Operand Unary(Arguments& arguments)
{
    return Checked(f(arguments.Number(0)));
}

double Sign(double x)
{
    return x > 0 ? 1 : x < 0 ? -1 : 0;
}

double Sqrt(double x)
{
    if (x < 0)
        throw SpreadsheetError{ErrorCode::Num};
    return std::sqrt(x);
}

// Zero is refused along with negative numbers, since its logarithm is minus infinity.
double Ln(double x)
{
    if (x <= 0)
        throw SpreadsheetError{ErrorCode::Num};
    return std::log(x);
}

double Abs(double x)
{
    return std::fabs(x);
}

// INT rounds down, not towards zero: INT(-2.5) is -3 where TRUNC gives -2. Unary<Floor> picks this
// overload by its parameter type, and the FLOOR entry picks the one taking Arguments.
double Floor(double x)
{
    return std::floor(x) + 0.0;
}

double Exp(double x)
{
    return std::exp(x);
}

double Sin(double x)
{
    return std::sin(x);
}

double Cos(double x)
{
    return std::cos(x);
}

double Tan(double x)
{
    return std::tan(x);
}

// Each entry holds a name, the fewest and most arguments, and the code to run. The parser looks
// names up in capitals and refuses a call whose argument count lies outside the two bounds.
const std::array functions = {
    Function{u"ROUND", 2, 2, [](Arguments& a) { return Rounded(a, RoundingMode::HalfAwayFromZero); }},
    Function{u"ROUNDUP", 2, 2, [](Arguments& a) { return Rounded(a, RoundingMode::AwayFromZero); }},
    Function{u"ROUNDDOWN", 2, 2, [](Arguments& a) { return Rounded(a, RoundingMode::TowardZero); }},
    Function{u"TRUNC", 1, 2, [](Arguments& a) { return Rounded(a, RoundingMode::TowardZero); }},
    Function{u"INT", 1, 1, Unary<Floor>},
    Function{u"CEILING", 2, 2, Ceiling},
    Function{u"FLOOR", 2, 2, Floor},
    Function{u"ABS", 1, 1, Unary<Abs>},
    Function{u"SIGN", 1, 1, Unary<Sign>},
    Function{u"MOD", 2, 2, Mod},
    Function{u"SQRT", 1, 1, Unary<Sqrt>},
    Function{u"POWER", 2, 2, Power},
    Function{u"EXP", 1, 1, Unary<Exp>},
    Function{u"LN", 1, 1, Unary<Ln>},
    Function{u"LOG", 1, 2, [](Arguments& a) { return Logarithm(a.Number(0), a.Number(1, 10)); }},
    Function{u"LOG10", 1, 1, [](Arguments& a) { return Logarithm(a.Number(0), 10); }},
    Function{u"PI", 0, 0, [](Arguments&) { return Operand(std::numbers::pi); }},
    Function{u"SIN", 1, 1, Unary<Sin>},
    Function{u"COS", 1, 1, Unary<Cos>},
    Function{u"TAN", 1, 1, Unary<Tan>},
};

} // namespace

std::span<const Function> MathFunctions()
{
    return functions;
}

} // namespace Vontarel::Formula
