#pragma once

#include "Formula/Value.h"

namespace Vontarel::Formula {

// The conversions between values that operators and functions make, with their usual spreadsheet meaning. Each
// throws `SpreadsheetError` with the error it meets, or #VALUE! where a value does not convert.

/// Empty is 0, a logical 0 or 1, a text its number ("3", "1,234.5"), otherwise #VALUE!.
double ToNumber(const Value& value);

/// Empty is "", a number its general text, a logical "TRUE" or "FALSE".
QString ToText(const Value& value);

/// Empty is FALSE, a number is TRUE unless 0, a text "TRUE" or "FALSE" in any case, otherwise #VALUE!.
bool ToLogical(const Value& value);

/// The order of comparisons: numbers before texts before logicals, texts without regard to case, an empty value as
/// the other side's 0, "" or FALSE. Numbers that agree in their first 15 digits or so are equal, as 0.1+0.2 and 0.3.
int Compare(const Value& a, const Value& b);

/// Whether two numbers differ only by the noise of binary fractions.
bool ApproximatelyEqual(double a, double b);

/// base^exponent, with the spreadsheet's errors: #NUM! for 0^0 and roots of negatives, #DIV/0! for 0^-1.
double RaiseToPower(double base, double exponent);

/// The number, or #NUM! when it is not finite.
double Checked(double number);

} // namespace Vontarel::Formula
